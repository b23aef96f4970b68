# Parsing the libraries' headers is most of a compile, so it is done once for each of three sets.
# Sources still include all they use.

set(StandardHeaders
    <algorithm> <array> <bit> <bitset> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <numbers> <numeric> <optional> <set> <span> <stdexcept> <string> <thread> <variant> <vector> <fmt/format.h>)

file(CONFIGURE OUTPUT Generated/Empty.cpp CONTENT "")

function(miravel_header_set Name Library)
    add_library(${Name} OBJECT ${PROJECT_BINARY_DIR}/Generated/Empty.cpp)
    target_link_libraries(${Name} PUBLIC fmt::fmt ${Library})
    target_precompile_headers(${Name} PRIVATE ${StandardHeaders} ${ARGN})
endfunction()

miravel_header_set(StandardHeaders "")
miravel_header_set(TestHeaders GTest::gmock <gmock/gmock.h>)
miravel_header_set(WidgetHeaders Qt6::Widgets <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QKeyEvent> <QLabel>
                   <QLineEdit> <QMainWindow> <QPainter> <QPushButton>)

function(miravel_use_headers Target Set)
    get_target_property(Libraries ${Set} LINK_LIBRARIES)
    target_link_libraries(${Target} PRIVATE ${Libraries})
    target_precompile_headers(${Target} REUSE_FROM ${Set})
endfunction()
