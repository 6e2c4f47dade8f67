# The one RNNoise package the build accepts, pinned by its npm integrity
# (sha512-dND0FKFaLxyqa+rdgcMWc7A3Zh9pu7zzetYd60+2nbwnKL/8HtUXFGf7GAJ4krwTOgtSLETH9REF39gOa4T5UQ==).
set(rnnoise_package "@echogarden/rnnoise-wasm@0.2.0")
set(rnnoise_tarball_name "echogarden-rnnoise-wasm-0.2.0.tgz")
set(rnnoise_sha512 "74d0f414a15a2f1caa6beadd81c31673b037661f69bbbcf37ad61deb4fb69dbc2728bffc1ed5171467fb18027892bc133a0b522c44c7f51105dfd80e6b84f951")
