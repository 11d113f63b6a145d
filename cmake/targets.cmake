# The kinds of target this project has. Each takes every source file under its folder.

function(zk_sources result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# zk_library(<folder> <libraries>...) makes the static library zk_<folder>.
function(zk_library folder)
    zk_sources(files ${folder})
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    if(NOT files MATCHES "\\.cpp")
        add_library(zk_${folder} INTERFACE)
        target_link_libraries(zk_${folder} INTERFACE ${ARGN})
        return()
    endif()
    add_library(zk_${folder} STATIC ${files})
    target_link_libraries(zk_${folder} PUBLIC ${ARGN})
    target_precompile_headers(zk_${folder} REUSE_FROM zk_qt)
endfunction()

# zk_program(<target> <folder> <libraries>...) makes a program.
function(zk_program target folder)
    zk_sources(files ${folder})
    add_executable(${target} ${files})
    target_link_libraries(${target} PRIVATE ${ARGN})
    target_precompile_headers(${target} REUSE_FROM zk_qt)
endfunction()

# zk_install(<target>) puts a program into the shop's program folder. Building "installation" builds all of those.
add_custom_target(installation)
function(zk_install target)
    install(TARGETS ${target} RUNTIME DESTINATION .)
    add_dependencies(installation ${target})
endfunction()

# zk_header_target(<target> <headers>...) precompiles headers for other targets to reuse.
function(zk_header_target target)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

set(ZK_COMMON_HEADERS <algorithm> <cmath> <functional> <map> <memory> <optional> <span> <vector>
    <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDateTime> <QDir> <QFile> <QKeyEvent> <QLabel> <QLineEdit>
    <QMenu> <QPainter> <QPointer> <QPushButton> <QRadioButton> <QRegularExpression> <QTableView> <QTimer>)
