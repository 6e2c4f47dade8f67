# Checks how FetchRNNoise.cmake finds, fetches, checks and patches the
# package, with stand-ins for npm and wasm2c, so no case needs the network:
#   cmake -DSCRATCH=<folder> -DPACKAGE=<the pinned package> -P FetchRNNoiseTests.cmake
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/RNNoisePackage.cmake")
set(fetch "${CMAKE_CURRENT_LIST_DIR}/FetchRNNoise.cmake")

file(SHA512 "${PACKAGE}" actual)
if(NOT actual STREQUAL rnnoise_sha512)
    message(FATAL_ERROR "These tests need the pinned package the build used; ${PACKAGE} is not it.")
endif()

# A folder of its own for this run under SCRATCH, so that two runs of the
# suite on one build tree never write into each other's cases. Kept after a
# failure for a look, removed after a clean run.
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND mktemp -d "${SCRATCH}/run-XXXXXX" RESULT_VARIABLE made OUTPUT_VARIABLE run
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "No folder for this run could be made under ${SCRATCH}.")
endif()
set(SCRATCH "${run}")
set(bin "${SCRATCH}/bin")
file(MAKE_DIRECTORY "${bin}")
set(foreign_package "${SCRATCH}/foreign/${rnnoise_tarball_name}")
file(WRITE "${foreign_package}" "not the package\n")

function(write_tool name body)
    file(WRITE "${bin}/${name}" "#!/bin/sh\n${body}\n")
    file(CHMOD "${bin}/${name}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
# npm stand-ins: one that fails as it does offline, two that deliver a file
# into --pack-destination.
write_tool(npm-offline "exit 1")
foreach(kind good foreign)
    if(kind STREQUAL "good")
        set(file "${PACKAGE}")
    else()
        set(file "${foreign_package}")
    endif()
    string(CONCAT body [[
while [ $# -gt 0 ]; do
    if [ "$1" = --pack-destination ]; then cp "]] "${file}" [[" "$2/]] "${rnnoise_tarball_name}" [["; fi
    shift
done]])
    write_tool(npm-delivers-${kind} "${body}")
endforeach()
# A wasm2c whose output none of the speed patches fit.
write_tool(wasm2c-other [[
if [ "$1" = --version ]; then echo 0.0.0-other; exit 0; fi
echo '/* another translation */' > "$5"
echo '/* another header */' > "${5%.c}.h"]])

# One case: CACHE_HOLDS good|foreign|nothing, NPM a stand-in or none,
# NAMED good|foreign|nothing (-DPACKAGE_FILE), ALLOW_SLOW; then the expected
# outcome (EXPECT ok|failure), a regular expression the messages must match,
# and what the cache folder holds afterwards (CACHE_AFTER good|nothing).
function(check_case name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "ALLOW_SLOW" "CACHE_HOLDS;NPM;NAMED;EXPECT;MESSAGE;CACHE_AFTER" "")
    set(root "${SCRATCH}/${name}")
    set(cache "${root}/cache")
    file(MAKE_DIRECTORY "${cache}")
    if(arg_CACHE_HOLDS STREQUAL "good")
        file(COPY_FILE "${PACKAGE}" "${cache}/${rnnoise_tarball_name}")
    elseif(arg_CACHE_HOLDS STREQUAL "foreign")
        file(COPY_FILE "${foreign_package}" "${cache}/${rnnoise_tarball_name}")
    endif()
    set(arguments -DWASM2C=${bin}/wasm2c-other -DWORK=${root}/work -DLICENSE_OUT=${root}/LICENSE
                  -DDOWNLOAD_CACHE=${cache})
    if(arg_NPM)
        list(APPEND arguments -DNPM=${bin}/${arg_NPM})
    endif()
    file(MAKE_DIRECTORY "${root}/named")
    set(named "${root}/named/${rnnoise_tarball_name}")
    if(arg_NAMED STREQUAL "good")
        file(COPY_FILE "${PACKAGE}" "${named}")
    elseif(arg_NAMED STREQUAL "foreign")
        file(COPY_FILE "${foreign_package}" "${named}")
    endif()
    if(arg_NAMED)
        list(APPEND arguments -DPACKAGE_FILE=${named})
    endif()
    if(arg_ALLOW_SLOW)
        list(APPEND arguments -DALLOW_SLOW_MODULE=ON)
    endif()

    execute_process(COMMAND ${CMAKE_COMMAND} ${arguments} -P "${fetch}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \n]+" " " flat "${output}")
    set(problems)
    if(arg_EXPECT STREQUAL "ok" AND NOT result EQUAL 0)
        list(APPEND problems "failed")
    elseif(arg_EXPECT STREQUAL "failure" AND result EQUAL 0)
        list(APPEND problems "succeeded")
    endif()
    if(NOT flat MATCHES "${arg_MESSAGE}")
        list(APPEND problems "said nothing matching '${arg_MESSAGE}'")
    endif()
    # The module is written only by a run that succeeds.
    set(succeeded FALSE)
    if(result EQUAL 0)
        set(succeeded TRUE)
    endif()
    set(wrote_module FALSE)
    if(EXISTS "${root}/work/rnnoise_wasm.c")
        set(wrote_module TRUE)
    endif()
    if(NOT succeeded STREQUAL wrote_module)
        list(APPEND problems "left the module in the wrong state")
    endif()
    file(GLOB held RELATIVE "${cache}" "${cache}/*" "${cache}/.*")
    if(arg_CACHE_AFTER STREQUAL "good")
        file(SHA512 "${cache}/${rnnoise_tarball_name}" cached)
        if(NOT held STREQUAL rnnoise_tarball_name OR NOT cached STREQUAL rnnoise_sha512)
            list(APPEND problems "left the cache holding '${held}' rather than the package")
        endif()
    elseif(held)
        list(APPEND problems "left the cache holding '${held}'")
    endif()
    if(arg_NAMED AND NOT EXISTS "${named}")
        list(APPEND problems "removed the named package")
    endif()

    if(problems)
        list(JOIN problems ", " problems)
        message(SEND_ERROR "${name}: ${problems}\n${output}")
        set_property(GLOBAL PROPERTY fetch_case_failed TRUE)
    else()
        message(STATUS "${name}: passed")
    endif()
endfunction()

check_case(CachedPackageBuildsWithoutNpm CACHE_HOLDS good ALLOW_SLOW
           EXPECT ok MESSAGE "Building it anyway" CACHE_AFTER good)
check_case(NamedPackageIsUsedAsGiven NAMED good NPM npm-offline ALLOW_SLOW
           EXPECT ok MESSAGE "Building it anyway" CACHE_AFTER nothing)
check_case(FetchedPackageIsKeptInTheCache NPM npm-delivers-good ALLOW_SLOW
           EXPECT ok MESSAGE "Building it anyway" CACHE_AFTER good)
check_case(ForeignCachedPackageIsFetchedAgain CACHE_HOLDS foreign NPM npm-delivers-good ALLOW_SLOW
           EXPECT ok MESSAGE "is not the pinned .*fetching it again" CACHE_AFTER good)
check_case(ForeignFetchedPackageIsRefused NPM npm-delivers-foreign
           EXPECT failure MESSAGE "SHA-512 is not the pinned" CACHE_AFTER nothing)
check_case(ForeignNamedPackageIsRefusedAndKept NAMED foreign CACHE_HOLDS good
           EXPECT failure MESSAGE "is not @echogarden/rnnoise-wasm@0.2.0.*Refusing" CACHE_AFTER good)
check_case(MissingNpmSaysHowToBuildOffline
           EXPECT failure MESSAGE "npm was not found.*-DTAVREL_RNNOISE_PACKAGE=" CACHE_AFTER nothing)
check_case(FailedFetchSaysHowToBuildOffline NPM npm-offline
           EXPECT failure MESSAGE "Could not fetch .*npm pack ended with 1.*-DTAVREL_RNNOISE_PACKAGE=" CACHE_AFTER nothing)
check_case(UnfittingSpeedPatchesStopTheBuild CACHE_HOLDS good
           EXPECT failure MESSAGE "0.0.0-other .*no longer fit: no wasm_asm definition.*TAVREL_RNNOISE_ALLOW_SLOW_MODULE=ON"
           CACHE_AFTER good)

get_property(failed GLOBAL PROPERTY fetch_case_failed)
if(NOT failed)
    file(REMOVE_RECURSE "${SCRATCH}")
endif()
