// The demo under random input: presses of the item pages' buttons in random
// order, with the items of every item control checked against the strings it
// shows after each press, and thousands of random mouse and key events over
// every page. Under the sanitizers a crash, a leak or undefined behaviour
// fails the run; the seed is printed so that a failure can be replayed
// (ZKV_MONKEY_SEED=<seed>).
#include "colordialog.h"
#include "testing.h"
#include "unit1d.h"
#include "zkvbandbox.h"
#include "zkvbandlist.h"
#include "zkvimagebox.h"
#include "zkvimagechecklist.h"
#include "zkvimagelist.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

quint32 Seed()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("ZKV_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : 20261216u;
}

// Swallows the addresses the About page's links would open.
class UrlSink : public QObject {
    Q_OBJECT
public slots:
    void Open(const QUrl&) {}
};

// The demo window, shown, with nothing that could leave the process: the
// colour dialog answers "cancel", links open nothing, errors are recorded,
// and the folder lists start in a folder of their own.
class Monkey : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        QDir(temp.path()).mkpath("one/two");
        QDir(temp.path()).mkpath("three");
        QDir::setCurrent(temp.path());
        TColorDialog::SetExecutor(
            [](QColor, TColorDialog::TColorDialogOptions) { return std::optional<QColor>(); });
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, &urls, "Open");
        form = std::make_unique<TForm1>();
        form->move(20, 20);
        zkvtest::ShowAndWait(form.get());
        zkvtest::TakeErrors();
    }
    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        form.reset();
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
        TColorDialog::SetExecutor({});
        QDir::setCurrent(startFolder);
    }

    template <class T> T* Find(const char* name) const
    {
        return form->findChild<T*>(QLatin1String(name));
    }
    void ShowPage(const QString& page)
    {
        QObject* pages = Find<QObject>("PageControl1");
        pages->setProperty("ActivePage", QVariant::fromValue<QObject*>(
                                             Find<QObject>(page.toLatin1().constData())));
        QCoreApplication::processEvents();
    }

    // Every item control whose window exists shows exactly its items'
    // captions, in order; a control makes its strings with its window.
    void ExpectItemsInStep(const QString& after) const
    {
        SCOPED_TRACE(after.toStdString());
        const auto check = [](const char* name, const TControl* control, const TStrings* strings,
                              auto* items) {
            ASSERT_TRUE(strings && items) << name;
            if (!control->HandleAllocated())
                return;
            QStringList captions;
            for (int i = 0; i < items->Count(); ++i)
                captions << items->Items(i)->Caption();
            EXPECT_EQ(strings->StringList(), captions) << name;
        };
        for (const char* name : {"ZKVImageBox1", "ZKVImageBox2"}) {
            auto* box = Find<TZKVImageBox>(name);
            check(name, box, box->Items(), box->IBItems());
        }
        auto* band = Find<TZKVBandBox>("ZKVBandBox3");
        check("ZKVBandBox3", band, band->Items(), band->BBItems());
        for (const char* name : {"ZKVImageList1", "ZKVImageList2"}) {
            auto* list = Find<TZKVImageList>(name);
            check(name, list, list->Items(), list->ILItems());
        }
        auto* bands = Find<TZKVBandList>("ZKVBandList1");
        check("ZKVBandList1", bands, bands->Items(), bands->BLItems());
        for (const char* name : {"ZKVImageCheckList1", "ZKVImageCheckList2"}) {
            auto* list = Find<TZKVImageCheckList>(name);
            check(name, list, list->Items(), list->CLItems());
        }
    }

    QString startFolder = QDir::currentPath();
    QTemporaryDir temp;
    UrlSink urls;
    std::unique_ptr<TForm1> form;
};

TEST_F(Monkey, ItemButtonsInRandomOrderKeepItemsAndStringsInStep)
{
    const quint32 seed = Seed();
    SCOPED_TRACE("ZKV_MONKEY_SEED=" + std::to_string(seed));
    QRandomGenerator random(seed);
    struct Button {
        const char* page;
        QString name;
    };
    QList<Button> buttons;
    for (int i = 1; i <= 8; ++i)
        buttons.append({"TabSheet6", QStringLiteral("SpeedButton%1").arg(i)});
    for (int i = 9; i <= 18; ++i)
        buttons.append({"TabSheet7", QStringLiteral("SpeedButton%1").arg(i)});
    for (int i = 19; i <= 30; ++i)
        buttons.append({"TabSheet8", QStringLiteral("SpeedButton%1").arg(i)});

    int errors = 0;
    for (int press = 0; press < 600; ++press) {
        const Button& button = buttons.at(int(random.bounded(quint32(buttons.size()))));
        ShowPage(button.page);
        QWidget* widget = form->findChild<QWidget*>(button.name);
        ASSERT_TRUE(widget) << button.name.toStdString();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        errors += int(zkvtest::TakeErrors().size());
        ExpectItemsInStep(QStringLiteral("press %1 of %2").arg(press).arg(button.name));
        if (HasFailure())
            return;
    }
    // The fixed indexes of the buttons fail once lists run short: the
    // errors were shown and the pages went on.
    EXPECT_GT(errors, 0);
}

TEST_F(Monkey, RandomMouseAndKeysOverEveryPageLeaveTheWindowAnswering)
{
    const quint32 seed = Seed();
    SCOPED_TRACE("ZKV_MONKEY_SEED=" + std::to_string(seed));
    QRandomGenerator random(seed);
    QObject* pages = Find<QObject>("PageControl1");
    const int pageCount = pages->property("PageCount").toInt();
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return,  Qt::Key_Escape, Qt::Key_Tab,
                            Qt::Key_Up,    Qt::Key_Down,    Qt::Key_Left,   Qt::Key_Right,
                            Qt::Key_Home,  Qt::Key_End,     Qt::Key_Delete, Qt::Key_Backspace,
                            Qt::Key_D,     Qt::Key_A,       Qt::Key_1,      Qt::Key_Minus,
                            Qt::Key_F4,    Qt::Key_PageDown};

    for (int event = 0; event < 4000; ++event) {
        if (event % 200 == 0) {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            pages->setProperty("ActivePageIndex", int(random.bounded(quint32(pageCount))));
        }
        // An open pop-up (a list, the calendar) takes the input, as it would.
        QWidget* window = QApplication::activePopupWidget();
        if (!window)
            window = form.get();
        const QPoint at(int(random.bounded(quint32(qMax(1, window->width())))),
                        int(random.bounded(quint32(qMax(1, window->height())))));
        QWidget* target = window->childAt(at);
        if (!target)
            target = window;
        const QPoint local = target->mapFrom(window, at);
        switch (random.bounded(6)) {
        case 0:
            QTest::mouseClick(target, Qt::LeftButton, {}, local);
            break;
        case 1:
            QTest::mouseDClick(target, Qt::LeftButton, {}, local);
            break;
        case 2:
            QTest::mouseMove(target, local);
            break;
        case 3: {
            // A short drag, which dragging controls start after 5 pixels.
            QTest::mousePress(target, Qt::LeftButton, {}, local);
            QTest::mouseMove(target, local + QPoint(8, 12));
            QTest::mouseRelease(target, Qt::LeftButton, {}, local + QPoint(8, 12));
            break;
        }
        default: {
            QWidget* focus = QApplication::focusWidget();
            const Qt::Key key = keys[random.bounded(quint32(std::size(keys)))];
            QTest::keyClick(focus ? focus : target, key);
            break;
        }
        }
        zkvtest::TakeErrors();
        if (!form)
            FAIL() << "the window went away at event " << event;
    }
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // Still answering: a page change and a paint go through.
    pages->setProperty("ActivePageIndex", 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(pages->property("ActivePageIndex").toInt(), 0);
    EXPECT_FALSE(form->grab().isNull());
    ExpectItemsInStep("after the random input");
}

} // namespace

#include "monkey_test.moc"
