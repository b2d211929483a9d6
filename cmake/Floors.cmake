set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Lists the C++ files below a folder. CMake's automoc overlooks a new file until one that it knows changes,
# so the list also holds a generated file that names them all.
function(zintu_find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    cmake_path(GET folder FILENAME name)
    set(roll ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cpp)
    file(CONFIGURE OUTPUT ${roll} CONTENT "// ${sources}\n")
    set(${result} ${sources} ${roll} PARENT_SCOPE)
endfunction()

# zintu_add_floor(<folder> [URI <QML module>] [ON <floor>...])
#
# Makes the static library zintu_<last name of the folder> from everything in the folder, standing on the floors
# named after ON. With a URI it is a QML module too, found at qrc:/qml/<URI as a path>.
function(zintu_add_floor folder)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" URI ON)
    cmake_path(GET folder FILENAME name)
    set(target zintu_${name})
    set(root ${CMAKE_CURRENT_SOURCE_DIR}/${folder})

    zintu_find_sources(sources ${root})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    list(TRANSFORM floor_ON PREPEND zintu_)
    target_link_libraries(${target} PUBLIC zintu_options ${floor_ON})
    target_precompile_headers(${target} REUSE_FROM zintu_pch)

    # The QML modules of the floors below, which the tools need to see what our types derive from.
    set(below)
    foreach(floor IN LISTS floor_ON)
        get_property(modules GLOBAL PROPERTY ZINTU_MODULES_${floor})
        list(APPEND below ${modules})
    endforeach()
    list(REMOVE_DUPLICATES below)
    set_property(GLOBAL PROPERTY ZINTU_MODULES_${target} ${floor_URI} ${below})

    if(floor_URI)
        _zintu_add_qml_module(${target} ${floor_URI} ${root} "${sources}" "${below}")
    endif()
endfunction()

function(_zintu_add_qml_module target uri root sources below)
    # The generated type registration includes each header by its bare name.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH parent)
        target_include_directories(${target} PRIVATE ${parent})
    endforeach()

    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${root}/*.qml)
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME alias)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
        string(COMPARE NOTEQUAL "${singleton}" "" singleton)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias} QT_QML_SINGLETON_TYPE ${singleton})
    endforeach()

    # Our QML holds no logic, so compiling it to C++ would cost build time and gain nothing.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml DEPENDENCIES QtQuick ${below} QML_FILES ${qml_files})

    string(REPLACE "." "_" plugin ${uri}Plugin)
    set_property(GLOBAL APPEND PROPERTY ZINTU_QML_PLUGINS ${target}plugin)
    set_property(GLOBAL APPEND_STRING PROPERTY ZINTU_QML_IMPORTS "Q_IMPORT_QML_PLUGIN(${plugin})\n")
endfunction()

# Makes the library that a program links to have every floor and its QML module.
function(zintu_add_whole_app target)
    get_property(plugins GLOBAL PROPERTY ZINTU_QML_PLUGINS)
    get_property(imports GLOBAL PROPERTY ZINTU_QML_IMPORTS)
    file(CONFIGURE OUTPUT qml_plugins.cpp CONTENT "#include <QQmlExtensionPlugin>\n\n${imports}")
    add_library(${target}_imports OBJECT ${CMAKE_CURRENT_BINARY_DIR}/qml_plugins.cpp)
    target_link_libraries(${target}_imports PRIVATE Qt6::Qml)

    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}_imports> ${plugins} zintu_app)
endfunction()
