/*
 * Sets font resolution and identity before the application object exists, then shows the window
 * and runs the event loop.
 */
#include "main_window.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    startup::use_layout_font_resolution();
    startup::register_identity();
    QApplication app(argc, argv);
    startup::prepare_application();
    MainWindow window;
    window.show();
    return app.exec();
}
