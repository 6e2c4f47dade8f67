# Fails when the program PROGRAM needs a shared library of the engine's
# codecs (FFmpeg, LAME), its resampler (soxr) or OpenSSL, as its dynamic
# section lists them.
#   cmake -DPROGRAM=build/ShareExtension/TavrelShare -P LinksNoCodec.cmake
execute_process(COMMAND readelf --dynamic --wide ${PROGRAM}
    OUTPUT_VARIABLE dynamic ERROR_VARIABLE problem RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf cannot read ${PROGRAM}: ${problem}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" needed "${dynamic}")
if(NOT needed)
    message(FATAL_ERROR "${PROGRAM} lists no needed library; not a dynamically linked program?")
endif()
set(codecs)
foreach(entry ${needed})
    string(REGEX REPLACE ".*\\[(.+)\\]" "\\1" library "${entry}")
    if(library MATCHES "^lib(avcodec|avformat|avutil|swresample|swscale|mp3lame|soxr|crypto|ssl)\\.so")
        list(APPEND codecs ${library})
    endif()
endforeach()
if(codecs)
    message(FATAL_ERROR "${PROGRAM} links ${codecs}")
endif()
list(LENGTH needed count)
message(STATUS "${PROGRAM}: ${count} needed libraries, none of them a codec")
