# Writes OUT from the files in INPUTS (a list), one after another with a blank
# line between them, and replaces OUT only once it is complete.
string(REPLACE "|" ";" inputs "${INPUTS}")
set(text "")
foreach(input IN LISTS inputs)
    file(READ "${input}" part)
    if(text)
        string(APPEND text "\n\n")
    endif()
    string(APPEND text "${part}")
endforeach()
file(WRITE "${OUT}.partial" "${text}")
file(RENAME "${OUT}.partial" "${OUT}")
