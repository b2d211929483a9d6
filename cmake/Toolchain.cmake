# What every target of the project is compiled with.

find_program(CCACHE ccache)
if(CCACHE)
    # Without these two relaxations ccache refuses every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF) # moc of one floor need not wait for the floors below to compile.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_library(zintu_options INTERFACE)
target_compile_options(zintu_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers -Werror)
target_include_directories(zintu_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zintu_options INTERFACE Qt6::Multimedia Qt6::Network Qt6::Quick Qt6::Sql)

# zintu_add_precompiled_header(<target> <library to take the flags from> <headers>...)
function(zintu_add_precompiled_header target flags)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "// Compiled only so that the header is.\n")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} PRIVATE ${flags})
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

set(ZINTU_COMMON_HEADERS
    <QColor> <QDateTime> <QDebug> <QDir> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QPointer> <QProperty>
    <QQmlComponent> <QQmlEngine> <QQuickItem> <QRegularExpression> <QVariant>
    <algorithm> <coroutine> <functional> <memory> <optional> <ranges> <variant>)
zintu_add_precompiled_header(zintu_pch zintu_options ${ZINTU_COMMON_HEADERS})
