# Fails when the program's own code could hand a command line to a shell: every outside program is
# started by QProcess with a program and an argument list.
file(GLOB_RECURSE sources ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/data/*.cpp ${SOURCE_DIR}/ui/*.cpp
     ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/data/*.h ${SOURCE_DIR}/ui/*.h)
set(found "")
foreach(source ${sources})
    # A member of a class (QLocale::system()) is no C library call; std::system() is.
    file(STRINGS ${source} lines REGEX "(^|[^A-Za-z_:]|std::)(system|popen|execl|execlp|execvp|startCommand)[ ]*\\(|\"/bin/sh\"|\"sh\"|\"bash\"")
    foreach(line ${lines})
        string(APPEND found "\n${source}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "shell command lines in the program:${found}")
endif()
message(STATUS "no shell command line in the program's code")
