# The zip for Windows: both programs, the manual pages as HTML, the README,
# the licence, the examples and the picture of the reference card.
set(VELLORY_HTMLPAGES)
foreach(page IN ITEMS vellorygen.1 vellorydecode.1 vellorygen.5)
    set(html ${CMAKE_CURRENT_BINARY_DIR}/html/${page}.html)
    add_custom_command(OUTPUT ${html}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/html
        COMMAND mandoc -Thtml ${CMAKE_CURRENT_SOURCE_DIR}/man/${page} > ${html}
        DEPENDS man/${page} VERBATIM)
    list(APPEND VELLORY_HTMLPAGES ${html})
endforeach()
add_custom_target(htmlpages ALL DEPENDS ${VELLORY_HTMLPAGES})

install(TARGETS vellorygen vellorydecode RUNTIME DESTINATION .)
install(FILES ${VELLORY_HTMLPAGES} DESTINATION man)
install(FILES README.md LICENSE DESTINATION .)
install(DIRECTORY examples DESTINATION .)
install(FILES doc/card.png DESTINATION doc)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME vellory)
set(CPACK_PACKAGE_FILE_NAME vellory-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
