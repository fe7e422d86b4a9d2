// Draws the pack's part of Qt Designer's widget box, as Designer lists it, into
// a PNG for the README: widgetbox PLUGIN OUT.png. Needs no display.
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPluginLoader>
#include <QTextStream>

// Exits with 2 on a wrong argument count, 1 when the plugin yields no collection or the image
// cannot be saved, and 0 otherwise.
int main(int argc, char** argv)
{
    // Has to precede the QApplication, which picks its platform when constructed; a value set by
    // the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: widgetbox PLUGIN OUT.png\n";
        return 2;
    }
    QPluginLoader loader(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    // A failed load gives a null instance, which the cast passes on, so one test covers that and
    // an instance of another type.
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    if (!collection) {
        QTextStream(stderr) << "widgetbox: " << loader.errorString() << '\n';
        return 1;
    }
    const QList<QDesignerCustomWidgetInterface*> widgets = collection->customWidgets();

    const int rowHeight = 24;
    const int columns = 2;
    const int columnWidth = 200;
    // Rounds up: 31 widgets in 2 columns give (31 + 1) / 2 = 16 rows.
    const int rows = (int(widgets.size()) + columns - 1) / columns;
    const int header = 26;
    QImage image(columns * columnWidth, header + rows * rowHeight + 6, QImage::Format_ARGB32);
    image.fill(QColor(0xf6, 0xf6, 0xf6));
    QPainter painter(&image);
    QFont font = QApplication::font();
    font.setPixelSize(13);
    painter.setFont(font);

    // The group's title bar, as Designer draws a category of the widget box.
    painter.fillRect(QRect(0, 0, image.width(), header - 4), QColor(0xdd, 0xdd, 0xdd));
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(QRect(8, 0, image.width(), header - 4), Qt::AlignVCenter,
                     QStringLiteral("\u25be  ") + widgets.value(0)->group());
    painter.setFont(font);

    for (int i = 0; i < widgets.size(); ++i) {
        // Fills down each column first: with 16 rows, widget 15 ends the left column and widget 16
        // starts the right one. An empty list makes rows 0, but then the loop never divides by it.
        const QRect cell((i / rows) * columnWidth, header + (i % rows) * rowHeight, columnWidth,
                         rowHeight);
        painter.drawPixmap(cell.left() + 8, cell.top() + 1, widgets[i]->icon().pixmap(22, 22));
        painter.drawText(cell.adjusted(38, 0, 0, 0), Qt::AlignVCenter, widgets[i]->name());
    }
    painter.end();
    // Unloading destroys the collection, so `widgets` must not be used after this; the image keeps
    // its own pixels.
    loader.unload();
    return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
