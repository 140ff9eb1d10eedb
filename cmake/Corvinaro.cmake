# Moc's step lists only the headers it saw last time, so a header that joins the folder (a merge
# brings a new window) would get no moc and its class no vtable. When the folder's file list changes,
# forget that the step ran.
function(corvinaro_rerun_moc_on_new_files name files)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_files.txt)
    set(old_files "")
    if(EXISTS ${list_file})
        file(READ ${list_file} old_files)
    endif()
    if(NOT old_files STREQUAL files)
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
        file(WRITE ${list_file} "${files}")
    endif()
endfunction()

# One static library per source folder: every .cpp of the folder belongs to it. A folder with no
# sources yet (an area still to come) is an interface library, so that what links it still builds.
function(corvinaro_library name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
    if(sources)
        file(GLOB all_sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
        add_library(${name} STATIC ${all_sources})
        corvinaro_rerun_moc_on_new_files(${name} "${all_sources}")
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# One test program per tests/<folder>/test_*.cpp, run headless by ctest. Each links only the library
# of its own folder (and what lies under it), so an include that points up or sideways fails to build.
function(corvinaro_tests folder)
    file(GLOB tests CONFIGURE_DEPENDS ${folder}/test_*.cpp)
    foreach(test_source ${tests})
        get_filename_component(test_name ${test_source} NAME_WE)
        get_filename_component(area ${folder} NAME)
        set(target ${area}_${test_name})
        add_executable(${target} ${test_source})
        target_link_libraries(${target} PRIVATE ${ARGN})
        add_test(NAME ${area}.${test_name} COMMAND ${target})
        set_tests_properties(${area}.${test_name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
    endforeach()
endfunction()
