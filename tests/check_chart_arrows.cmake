# Fails when the chart reaches up into a window: nothing in ui/chart includes a header of the main
# window's folder or of any window that uses the chart.
file(GLOB window_headers ${SOURCE_DIR}/ui/main/*.h ${SOURCE_DIR}/ui/about/*.h ${SOURCE_DIR}/ui/colours/*.h
     ${SOURCE_DIR}/ui/graph/*.h ${SOURCE_DIR}/ui/molwt/*.h ${SOURCE_DIR}/ui/properties/*.h
     ${SOURCE_DIR}/ui/search/*.h)
file(GLOB chart_sources ${SOURCE_DIR}/ui/chart/*.cpp ${SOURCE_DIR}/ui/chart/*.h)
set(found "")
foreach(source ${chart_sources})
    file(STRINGS ${source} includes REGEX "^#include \"")
    foreach(header ${window_headers})
        get_filename_component(name ${header} NAME)
        foreach(line ${includes})
            if(line STREQUAL "#include \"${name}\"")
                string(APPEND found "\n${source}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "the chart includes a window's header:${found}")
endif()
message(STATUS "the chart includes no window's header")
