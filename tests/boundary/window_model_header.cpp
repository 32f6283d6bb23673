// A domain source that reaches for one of the program's windows: the domain's include roots do not
// hold them, so the engine cannot come to depend on the main window.
#include "ui/main/MainWindow.hpp"
