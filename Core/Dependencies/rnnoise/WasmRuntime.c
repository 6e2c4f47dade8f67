/* wabt's runtime, compiled here so that a trap reaches our handler (which
 * jumps back to the calling thread's own recovery point) instead of wabt's
 * single process-wide jump buffer. */
#include "wasm-rt.h"

WASM_RT_NO_RETURN void tavrel_rnnoise_trap(wasm_rt_trap_t code);
#define WASM_RT_TRAP_HANDLER tavrel_rnnoise_trap

#include "wasm-rt-impl.c"
