#!/usr/bin/env node
// Runs RNNoise under node with the loader and module of the npm package that
// the build translates to C, as the reference for our build's output.
//
//   node rnnoise-reference.mjs PACKAGE_DIR INPUT.f32 OUTPUT.f32 [--repeat N]
//
// INPUT.f32: one channel of raw little-endian 32-bit floats in the 16-bit
// sample range, a whole number of frames. OUTPUT.f32: the denoised frames,
// from one fresh state. With --repeat the input is denoised N times over
// (after one untimed warm-up pass) and the wall and processor time per frame
// are printed as JSON;
// the output is that of the first pass.
import { readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [packageDir, inputPath, outputPath, ...rest] = process.argv.slice(2);
if (!packageDir || !inputPath || !outputPath) {
    console.error('usage: rnnoise-reference.mjs PACKAGE_DIR INPUT.f32 OUTPUT.f32 [--repeat N]');
    process.exit(2);
}
const repeatIndex = rest.indexOf('--repeat');
const repeat = repeatIndex >= 0 ? Number(rest[repeatIndex + 1]) : 0;

const { default: createModule } = await import(pathToFileURL(join(resolve(packageDir), 'rnnoise.js')).href);
const module = await createModule();

const frameSize = module._rnnoise_get_frame_size();
const bytes = readFileSync(inputPath);
const input = new Float32Array(bytes.buffer, bytes.byteOffset, bytes.byteLength / 4);
if (input.length % frameSize !== 0) {
    console.error(`input is not a whole number of ${frameSize}-sample frames`);
    process.exit(1);
}

function denoise(state, inPtr, outPtr, into) {
    for (let offset = 0; offset < input.length; offset += frameSize) {
        module.HEAPF32.set(input.subarray(offset, offset + frameSize), inPtr >> 2);
        module._rnnoise_process_frame(state, outPtr, inPtr);
        if (into)
            into.set(module.HEAPF32.subarray(outPtr >> 2, (outPtr >> 2) + frameSize), offset);
    }
}

const inPtr = module._malloc(frameSize * 4);
const outPtr = module._malloc(frameSize * 4);
const output = new Float32Array(input.length);
const state = module._rnnoise_create(0);
denoise(state, inPtr, outPtr, output);
module._rnnoise_destroy(state);
writeFileSync(outputPath, Buffer.from(output.buffer));

if (repeat > 0) {
    const timed = module._rnnoise_create(0);
    const start = process.hrtime.bigint();
    const cpuStart = process.cpuUsage();
    for (let pass = 0; pass < repeat; ++pass)
        denoise(timed, inPtr, outPtr, null);
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    const cpu = process.cpuUsage(cpuStart);
    const cpuSeconds = (cpu.user + cpu.system) / 1e6;
    module._rnnoise_destroy(timed);
    const frames = repeat * input.length / frameSize;
    console.log(JSON.stringify({ frames, seconds, secondsPerFrame: seconds / frames,
                                 cpuSecondsPerFrame: cpuSeconds / frames }));
}
