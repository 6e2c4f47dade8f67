/* The part of the RNNoise 0.2 API that Tavrel uses, served by our host for
 * the WebAssembly build of the library (RNNoiseHost.cpp).
 *
 * Every DenoiseState owns a module instance of its own, with its own linear
 * memory: states never share data, so different states may be used on
 * different threads at the same time. One state is used by one thread at a
 * time. */
#ifndef TAVREL_RNNOISE_H
#define TAVREL_RNNOISE_H

#ifdef __cplusplus
#include <stdexcept>

namespace tavrel {
/* Thrown by rnnoise_process_frame when the module traps (for example on an
 * out-of-bounds access). The state's instance is discarded: later calls on
 * it throw again, and it must still be released with rnnoise_destroy. */
class RNNoiseTrap : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
} // namespace tavrel

extern "C" {
#endif

typedef struct DenoiseState DenoiseState;
typedef struct RNNModel RNNModel;

/* Samples per channel in one frame (480 at 48 kHz). Returns 0 when the
 * module cannot be instantiated. */
int rnnoise_get_frame_size(void);

/* A state with the built-in model; `model` must be NULL (no other model is
 * available). Returns NULL when the instance cannot be created. */
DenoiseState* rnnoise_create(RNNModel* model);

/* Denoises one frame of rnnoise_get_frame_size() samples in the 16-bit
 * range; `out` and `in` may be the same array. Returns the voice
 * probability. Throws tavrel::RNNoiseTrap, see above. */
float rnnoise_process_frame(DenoiseState* st, float* out, const float* in);

/* Releases the state and its instance; NULL is ignored. */
void rnnoise_destroy(DenoiseState* st);

#ifdef __cplusplus
}
#endif

#endif
