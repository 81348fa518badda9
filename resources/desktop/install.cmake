# Runs at install time, when the prefix is known (cmake --install --prefix may name another one
# than the build was configured with, and a package is staged under DESTDIR): the desktop entry,
# which names the program by its full path.
#
# Set before it runs: VELMORA_BINDIR, VELMORA_DATADIR (relative to the prefix or absolute),
# VELMORA_APP_ID and VELMORA_DESKTOP_TEMPLATE.

set(prefix "${CMAKE_INSTALL_PREFIX}")
set(stage "$ENV{DESTDIR}")
foreach(dir VELMORA_BINDIR VELMORA_DATADIR)
    if(IS_ABSOLUTE "${${dir}}")
        set(${dir}_FULL "${${dir}}")
    else()
        set(${dir}_FULL "${prefix}/${${dir}}")
    endif()
endforeach()
set(program "${VELMORA_BINDIR_FULL}/velmora")

# A desktop entry holds one line per key: a line break in the path cannot be written into it.
if(program MATCHES "[\r\n]")
    message(FATAL_ERROR "The install prefix \"${prefix}\" holds a line break: no desktop entry can name it.")
endif()

# Exec: the path in double quotes with ", `, $ and \ escaped by a backslash and a literal %
# doubled; then the value's own escaping doubles every backslash.
set(exec "${program}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
set(exec "\"${exec}\"")
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" VELMORA_DESKTOP_EXEC "${exec}")
string(REPLACE "\\" "\\\\" VELMORA_DESKTOP_TRYEXEC "${program}")

set(entry "${VELMORA_DATADIR_FULL}/applications/${VELMORA_APP_ID}.desktop")
message(STATUS "Installing: ${stage}${entry}")
configure_file("${VELMORA_DESKTOP_TEMPLATE}" "${stage}${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${stage}${entry}")
