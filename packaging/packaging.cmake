# Debian packages made by CPack from the install rules: `krax` (the terminal program) and
# `kraxwin` (the desktop panel), each with its copyright file and changelog, its dependencies
# worked out by dpkg-shlibdeps. scripts/package builds them.
set(KRAX_DOC_DIRECTORY ${CMAKE_INSTALL_DATADIR}/doc)

# The changelog's latest entry is this version: a new version needs its entry.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog KRAX_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT KRAX_CHANGELOG_TOP MATCHES "^krax \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not begin with version ${PROJECT_VERSION}")
endif()

# Debian wants the changelog compressed, reproducibly (gzip -n: no name, no time stamp).
find_program(GZIP gzip REQUIRED)
set(KRAX_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${KRAX_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${GZIP} -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > ${KRAX_CHANGELOG}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(krax_changelog ALL DEPENDS ${KRAX_CHANGELOG})

foreach(package IN ITEMS krax kraxwin)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${KRAX_CHANGELOG}
          DESTINATION ${KRAX_DOC_DIRECTORY}/${package} COMPONENT ${package})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME krax)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "KRAX developers <krax@example.org>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL krax kraxwin)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/krax")
set(CPACK_DEBIAN_KRAX_PACKAGE_NAME krax)
set(CPACK_DEBIAN_KRAXWIN_PACKAGE_NAME kraxwin)
set(CPACK_DEBIAN_KRAXWIN_PACKAGE_SECTION x11)
# The first line is the synopsis; CPack indents the rest as the long description.
string(CONCAT CPACK_DEBIAN_KRAX_DESCRIPTION
       "file deleter with DOS file specifications, for the terminal\n"
       "krax deletes files and directories with more control than rm: DOS file\n"
       "specifications with wildcards and drive letters, recursion, a question\n"
       "before each file or directory, zero-fill before delete, date limits, list\n"
       "files, every drive at once, and a list-only mode, in English and in French.\n"
       "It draws a full screen in a terminal and writes plain lines to pipes.")
string(CONCAT CPACK_DEBIAN_KRAXWIN_DESCRIPTION
       "file deleter with DOS file specifications, as a desktop panel\n"
       "kraxwin is one window doing the work of krax: pick directories and files,\n"
       "set the options (confirmations, hidden and read-only files, zero fill, date\n"
       "limits, recursion) and list or delete. Its options are kept in WIN.INI in\n"
       "the user's configuration directory.")
# The packages are made in the build tree.
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
include(CPack)
