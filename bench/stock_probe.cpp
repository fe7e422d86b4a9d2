// stock_probe stock200|empty: the yardstick for the demo's start-up, built from
// Qt's stock widgets only (this program does not link the pack). "stock200" is a
// window of the demo's size holding a tab widget with 10 pages of 20 ordinary
// controls each, placed by setGeometry as the demo's description places its
// controls, and a status line like the demo's; "empty" is the bare window. Writes "painted
// <microseconds since main>" after the first paint and quits.
#include "first_paint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <cstring>
#include <memory>

namespace {

constexpr int kPages = 10;
constexpr int kWindowWidth = 558;
constexpr int kWindowHeight = 417;

// One page: a realistic mix of 20 controls in two columns, roughly what a page
// of the demo holds, with items and text so that lists and memos paint rows.
void FillPage(QWidget* page, int pageIndex)
{
    const QString tag = QString::number(pageIndex + 1);
    int y = 8;
    // Left column: label + field pairs.
    auto row = [&](QWidget* label, QWidget* field) {
        label->setGeometry(8, y + 3, 80, 16);
        field->setGeometry(92, y, 150, 21);
        y += 28;
    };
    row(new QLabel(QStringLiteral("Name %1").arg(tag), page),
        new QLineEdit(QStringLiteral("Edit %1").arg(tag), page));
    auto* edit2 = new QLineEdit(page);
    edit2->setPlaceholderText(QStringLiteral("Search"));
    row(new QLabel(QStringLiteral("Find"), page), edit2);
    auto* combo = new QComboBox(page);
    combo->addItems({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third"),
                     QStringLiteral("Fourth")});
    row(new QLabel(QStringLiteral("Choice"), page), combo);
    auto* editable = new QComboBox(page);
    editable->setEditable(true);
    editable->addItems({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")});
    auto* spin = new QSpinBox(page);
    spin->setRange(0, 1000);
    spin->setValue(pageIndex * 10);
    spin->setGeometry(92, y, 70, 21);
    auto* floatSpin = new QDoubleSpinBox(page);
    floatSpin->setValue(pageIndex + 0.5);
    floatSpin->setGeometry(170, y, 72, 21);
    y += 28;
    editable->setGeometry(92, y, 150, 21);
    y += 28;
    auto* date = new QDateEdit(QDate(2024, 1, 1 + pageIndex), page);
    date->setCalendarPopup(true);
    date->setGeometry(92, y, 150, 21);
    y += 28;
    auto* memo = new QPlainTextEdit(page);
    for (int i = 0; i < 8; ++i)
        memo->appendPlainText(QStringLiteral("Line %1 of page %2").arg(i + 1).arg(tag));
    memo->setGeometry(8, y, 234, 100);

    // Right column: a group of toggles, a list and buttons.
    auto* group = new QGroupBox(QStringLiteral("Options %1").arg(tag), page);
    group->setGeometry(260, 8, 280, 110);
    const char* toggles[] = {"Bold", "Italic"};
    for (int i = 0; i < 2; ++i) {
        auto* check = new QCheckBox(QString::fromLatin1(toggles[i]), page);
        check->setChecked(i == pageIndex % 2);
        check->setGeometry(272, 30 + i * 24, 120, 20);
        auto* radio = new QRadioButton(QStringLiteral("Choice %1").arg(i + 1), page);
        radio->setChecked(i == 0);
        radio->setGeometry(400, 30 + i * 24, 120, 20);
    }
    auto* list = new QListWidget(page);
    for (int i = 0; i < 12; ++i)
        list->addItem(QStringLiteral("Item %1.%2").arg(tag).arg(i + 1));
    list->setGeometry(260, 126, 280, 150);
    auto* ok = new QPushButton(QStringLiteral("OK"), page);
    ok->setGeometry(380, 300, 75, 25);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), page);
    cancel->setGeometry(465, 300, 75, 25);
    auto* note = new QLabel(QStringLiteral("Page %1 of %2").arg(tag).arg(kPages), page);
    note->setGeometry(260, 304, 110, 16);
}

std::unique_ptr<QWidget> Stock200()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("200 stock controls"));
    window->resize(kWindowWidth, kWindowHeight);
    auto* tabs = new QTabWidget(window.get());
    tabs->setGeometry(0, 0, kWindowWidth, kWindowHeight - 19);
    for (int p = 0; p < kPages; ++p) {
        auto* page = new QWidget;
        FillPage(page, p);
        tabs->addTab(page, QStringLiteral("Page %1").arg(p + 1));
    }
    auto* status = new QLabel(QStringLiteral("Ready"), window.get());
    status->setGeometry(0, kWindowHeight - 19, kWindowWidth, 19);
    return window;
}

} // namespace

int main(int argc, char** argv)
{
    firstpaint::MarkMainStart();
    const bool stock = argc > 1 && std::strcmp(argv[1], "stock200") == 0;
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (stock) {
        window = Stock200();
    } else {
        window = std::make_unique<QWidget>();
        window->resize(kWindowWidth, kWindowHeight);
    }
    window->show();
    firstpaint::Watcher watcher;
    window->installEventFilter(&watcher);
    window->update();
    return app.exec();
}
