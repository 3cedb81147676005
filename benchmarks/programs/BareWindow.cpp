#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>

/// An empty window of the size of Prime's.
int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    new ol::bench::FirstPaint;
    QMainWindow window;
    window.resize(1000, 640);
    window.show();
    return QApplication::exec();
}
