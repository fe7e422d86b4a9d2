/*
 * Builds the demo form from a description in the Qt resources and holds the handlers that tie its
 * components together. Click and change handlers look their components up by name on every call,
 * so the names here must match those in the description. Handlers that work through Qt properties
 * do nothing when a component is missing, while those that need a control's own methods mostly go
 * through Find, which throws. Drops in the lists share one template, MoveDropped, which works from
 * the sender and source it is given.
 */
#include "unit1d.h"

#include "exceptions.h"
#include "formatsettings.h"
#include "formreader.h"
#include "label.h"
#include "zkvbandbox.h"
#include "zkvbandlist.h"
#include "zkvcheckbox.h"
#include "zkvimagebox.h"
#include "zkvimagechecklist.h"
#include "zkvimagelist.h"
#include "zkvspinedit.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

QString Form1Description()
{
    // A resource that cannot be opened gives a null string, which the constructor hands to
    // ReadForm like any other text.
    QFile file(QStringLiteral(":/Unit1D/Unit1D.dfm"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

TForm1::TForm1(QWidget* parent)
    : TForm1(Form1Description(), parent)
{
}

TForm1::TForm1(QString description, QWidget* parent)
    : TForm(parent)
{
    // The TForm part is complete by now, so components can be added to it. If ReadForm throws, C++
    // destroys that part again and the caller never gets a form.
    ReadForm(this, std::move(description));
}

template <class T> T* TForm1::Find(const char* name) const
{
    // The search covers the whole tree below the form, so components nested in pages and panels
    // are found too. A component with the right name but another class counts as missing.
    T* found = findChild<T*>(QLatin1String(name));
    // Only a description without this component gets here: say which.
    if (!found)
        throw EInvalidOperation(QStringLiteral("The form has no %1").arg(QLatin1String(name)));
    return found;
}

int TForm1::ItemIndexOf(const char* component) const
{
    const QObject* object = findChild<QObject*>(QLatin1String(component));
    // A missing component gives -1, which SetByIndex ignores. A component without an ItemIndex
    // property would give 0, the value of an invalid QVariant as a number.
    return object ? object->property("ItemIndex").toInt() : -1;
}

void TForm1::SetByIndex(const char* target, const char* property, int index,
                        std::initializer_list<const char*> values)
{
    QObject* object = findChild<QObject*>(QLatin1String(target));
    // With the two values of ZKVComboBox3Change, indexes 0 and 1 pass, while -1 and 2 return here.
    if (!object || index < 0 || index >= int(values.size()))
        return;
    // The value goes over as text, which Qt converts when the property has a registered enum type,
    // so each name must be spelt exactly as its enumerator.
    object->setProperty(property, QString::fromLatin1(values.begin()[index]));
}

void TForm1::ZKVRadioGroup1Click(QObject*)
{
    // The list stands in the order of the radio group's items: item 2 sets ffExponent. Reordering
    // the items in the description means reordering this list as well.
    SetByIndex("ZKVSpinFloatEdit1", "FloatFormat", ItemIndexOf("ZKVRadioGroup1"),
               {"ffNumber", "ffCurrency", "ffExponent", "ffFixed", "ffGeneral"});
}

void TForm1::ZKVRadioGroup2Click(QObject*)
{
    // Position decides here too: item 3 sets dfGerman.
    SetByIndex("ZKVEditDate1", "FormatDate", ItemIndexOf("ZKVRadioGroup2"),
               {"dfAmerican", "dfBritish", "dfFrench", "dfGerman", "dfItalian", "dfSpanish",
                "dfSerbian", "dfWinDefault"});
}

void TForm1::ZKVComboBox3Change(QObject*)
{
    SetByIndex("ZKVEditDate1", "FormatMonth", ItemIndexOf("ZKVComboBox3"), {"mfShort", "mfLong"});
}

void TForm1::ZKVComboBox4Change(QObject*)
{
    SetByIndex("ZKVEditDate1", "FormatYear", ItemIndexOf("ZKVComboBox4"), {"yfShort", "yfLong"});
}

void TForm1::ZKVColorComboBox3Click(QObject*)
{
    CopyColour("ZKVColorComboBox3", "Panel1", "Color");
}

void TForm1::ZKVFontComboBox1Click(QObject*)
{
    const QObject* picker = findChild<QObject*>(QStringLiteral("ZKVFontComboBox1"));
    const TControl* memo = TControl::FromWidget(findChild<QWidget*>(QStringLiteral("ZKVMemo1")));
    if (picker && memo)
        memo->Font()->SetName(picker->property("Value").toString());
}

void TForm1::ZKVFontSizeBox1Click(QObject*)
{
    const QObject* sizes = findChild<QObject*>(QStringLiteral("ZKVFontSizeBox1"));
    const TControl* memo = TControl::FromWidget(findChild<QWidget*>(QStringLiteral("ZKVMemo1")));
    // The text is converted before SetSize is called, which is why a text such as "abc" leaves the
    // memo's size as it was.
    if (sizes && memo)
        memo->Font()->SetSize(StrToInt(sizes->property("FontSize").toString()));
}

void TForm1::ZKVColorListBox1Click(QObject*)
{
    CopyColour("ZKVColorListBox1", "Panel2", "Color");
}

void TForm1::ZKVColorComboBox4Click(QObject*)
{
    const QObject* picker = findChild<QObject*>(QStringLiteral("ZKVColorComboBox4"));
    const TControl* memo = TControl::FromWidget(findChild<QWidget*>(QStringLiteral("ZKVMemo1")));
    // CopyColour sets a property of the component itself; the text colour belongs to the memo's
    // font, so it is set here directly.
    if (picker && memo)
        memo->Font()->SetColor(TColor(picker->property("Value").toInt()));
}

void TForm1::CopyColour(const char* picker, const char* target, const char* property)
{
    const QObject* from = findChild<QObject*>(QLatin1String(picker));
    QObject* to = findChild<QObject*>(QLatin1String(target));
    // Value is handed on as the QVariant it was read as. Nothing is set unless both components
    // exist.
    if (from && to)
        to->setProperty(property, from->property("Value"));
}

void TForm1::OpenLink(const QString& controlName, const QString& scheme)
{
    TControl* link = TControl::FromWidget(findChild<QWidget*>(controlName));
    if (!link)
        return;
    // The address is built from the visible caption, so a new caption in the description changes
    // where the link leads. StrictMode turns a malformed address into an invalid URL instead of
    // letting QUrl repair it.
    const QString caption = link->Self()->property("Caption").toString();
    // The caption only ever follows the scheme: it cannot pick another one.
    QDesktopServices::openUrl(QUrl(scheme + caption, QUrl::StrictMode));
    link->Font()->SetColor(clMaroon);
}

void TForm1::Label11Click(QObject*)
{
    OpenLink(QStringLiteral("Label11"), QStringLiteral("http://"));
}

void TForm1::Label12Click(QObject*)
{
    OpenLink(QStringLiteral("Label12"), QStringLiteral("mailto:"));
}

// ---------------------------------------------------------------------------
// "ComboBoxs"

void TForm1::SpeedButton9Click(QObject*)
{
    // The numbers are the hot image, the image and the left indent, in that order.
    Find<TZKVImageBox>("ZKVImageBox1")->AddIBItem(QStringLiteral("New Item"), 17, 41, 12);
}

void TForm1::SpeedButton10Click(QObject*)
{
    // Index 2 needs at least two items in the box; with exactly two, the new one goes to the end.
    // With fewer, the insert throws before anything is added.
    Find<TZKVImageBox>("ZKVImageBox1")->InsertIBItem(2, QStringLiteral("Insert Item"), 14, 13, 25);
}

void TForm1::SpeedButton11Click(QObject*)
{
    // Index 3 is the fourth item; a box with fewer than four throws EListError and stays as it is.
    Find<TZKVImageBox>("ZKVImageBox1")->DeleteIBItem(3);
}

void TForm1::SpeedButton12Click(QObject*)
{
    // The target counts places once the item has been taken out: A B C D becomes A D B C. The
    // selected index is put back afterwards, so the selection stays with the row and not with the
    // item.
    Find<TZKVImageBox>("ZKVImageBox1")->MoveIBItem(3, 1);
}

void TForm1::SpeedButton13Click(QObject*)
{
    Find<TZKVImageBox>("ZKVImageBox1")->ModifyIBItem(4, QStringLiteral("Change Item"), 30, 14, 2);
}

void TForm1::SpeedButton14Click(QObject*)
{
    Find<TZKVImageBox>("ZKVImageBox1")->ClearIBItems();
}

void TForm1::SpeedButton15Click(QObject*)
{
    auto* box = Find<TZKVImageBox>("ZKVImageBox1");
    // Both ends of the range are copied, hence Count() - 1. An empty box gives the range 0 to -1,
    // which copies nothing. The copies go after what the second box already has.
    box->CopyIBItems(0, box->IBItems()->Count() - 1, Find<TZKVImageBox>("ZKVImageBox2"));
}

void TForm1::SpeedButton17Click(QObject*)
{
    // The receiving box makes the call. It is cleared first, so unlike the copy above nothing it
    // had remains.
    Find<TZKVImageBox>("ZKVImageBox2")->AssignIBItems(Find<TZKVImageBox>("ZKVImageBox1"));
}

void TForm1::SpeedButton16Click(QObject*)
{
    const auto* box = Find<TZKVImageBox>("ZKVImageBox1");
    auto* list = Find<TZKVImageList>("ZKVImageList1");
    list->ClearILItems();
    const int count = box->IBItems()->Count();
    for (int i = 0; i < count; ++i) {
        const TIBItem* item = box->IBItems()->Items(i);
        // The hot image goes before the image. Both are plain integers, so the compiler would not
        // notice a swap.
        list->AddILItem(item->Caption(), item->HotImageIndex(), item->ImageIndex(), item->Left());
    }
}

void TForm1::SpeedButton18Click(QObject*)
{
    const auto* list = Find<TZKVImageList>("ZKVImageList1");
    auto* box = Find<TZKVImageBox>("ZKVImageBox1");
    // Nothing is cleared beforehand, so a second click adds the same items once more.
    for (int i = 0; i < list->ILItems()->Count(); ++i) {
        const TILItem* item = list->ILItems()->Items(i);
        box->AddIBItem(item->Caption(), item->HotImageIndex(), item->ImageIndex(), item->Left());
    }
}

void TForm1::ZKVImageBox1Click(QObject*)
{
    const auto* box = Find<TZKVImageBox>("ZKVImageBox1");
    // The item's text is filled in last on purpose: put in first, a text containing "%2" would
    // have that part replaced by the next arg call.
    Find<TCustomLabel>("ZKVLabel12")
        ->SetCaption(QStringLiteral("Item [%1] Text= %2").arg(box->IBItemIndex()).arg(box->Text()));
}

void TForm1::ZKVSpinEdit4Change(QObject*)
{
    // The value is passed on unchanged; in BBItemIndex, -1 stands for no selection.
    Find<TZKVBandBox>("ZKVBandBox3")->SetBBItemIndex(Find<TZKVSpinEdit>("ZKVSpinEdit4")->Value());
}

void TForm1::ZKVSpinEdit5Change(QObject*)
{
    Find<TZKVImageBox>("ZKVImageBox1")->SetIBItemIndex(Find<TZKVSpinEdit>("ZKVSpinEdit5")->Value());
}

void TForm1::ZKVRadioGroup4Click(QObject*)
{
    const int index = ItemIndexOf("ZKVRadioGroup4");
    // Item 0 turns the overlay on and item 1 turns it off. Any other index, such as the -1 of a
    // missing group, leaves all three boxes alone.
    if (index != 0 && index != 1)
        return;
    const bool hot = index == 0;
    Find<TZKVImageBox>("ZKVImageBox1")->SetHotOverlay(hot);
    Find<TZKVImageBox>("ZKVImageBox2")->SetHotOverlay(hot);
    Find<TZKVBandBox>("ZKVBandBox3")->SetHotOverlay(hot);
}

// ---------------------------------------------------------------------------
// "ListBoxs"

void TForm1::SpeedButton19Click(QObject*)
{
    // The numbers have the same order as in SpeedButton16Click: hot image, image, left indent.
    Find<TZKVImageList>("ZKVImageList2")->AddILItem(QStringLiteral("New Item"), 23, 14, 8);
}

void TForm1::SpeedButton20Click(QObject*)
{
    Find<TZKVImageList>("ZKVImageList2")->InsertILItem(3, QStringLiteral("Insert Item"), 4, 5, 12);
}

void TForm1::SpeedButton21Click(QObject*)
{
    Find<TZKVImageList>("ZKVImageList2")->DeleteILItem(4);
}

void TForm1::SpeedButton22Click(QObject*)
{
    Find<TZKVImageList>("ZKVImageList2")->MoveILItem(3, 1);
}

void TForm1::SpeedButton23Click(QObject*)
{
    Find<TZKVImageList>("ZKVImageList2")->ModifyILItem(1, QStringLiteral("Change Item"), 3, 1, 2);
}

void TForm1::SpeedButton24Click(QObject*)
{
    Find<TZKVImageList>("ZKVImageList2")->ClearILItems();
}

void TForm1::SpeedButton25Click(QObject*)
{
    Find<TZKVBandList>("ZKVBandList1")->AddBLItem(QStringLiteral("New Item"), 2, 6);
}

void TForm1::SpeedButton26Click(QObject*)
{
    Find<TZKVBandList>("ZKVBandList1")->InsertBLItem(3, QStringLiteral("Insert Item"), 30, 15);
}

void TForm1::SpeedButton27Click(QObject*)
{
    Find<TZKVBandList>("ZKVBandList1")->DeleteBLItem(5);
}

void TForm1::SpeedButton28Click(QObject*)
{
    Find<TZKVBandList>("ZKVBandList1")->MoveBLItem(3, 0);
}

void TForm1::SpeedButton29Click(QObject*)
{
    Find<TZKVBandList>("ZKVBandList1")->ModifyBLItem(2, QStringLiteral("Change Item"), 2, 13);
}

void TForm1::SpeedButton30Click(QObject*)
{
    Find<TZKVBandList>("ZKVBandList1")->ClearBLItems();
}

void TForm1::ZKVImageList2Click(QObject*)
{
    const auto* list = Find<TZKVImageList>("ZKVImageList2");
    // As in ZKVImageBox1Click, the text comes last so that a percent sign in it stays as it is.
    Find<TCustomLabel>("ZKVLabel20")
        ->SetCaption(QStringLiteral("Item [%1] Text= %2").arg(list->ItemIndex()).arg(list->Text()));
}

void TForm1::ZKVCheckBox4Click(QObject*)
{
    // The state is read back from the check box instead of being toggled here, so running the
    // handler twice gives the same result and the two lists cannot drift apart.
    const bool hot = Find<TZKVCheckBox>("ZKVCheckBox4")->GetChecked();
    Find<TZKVImageList>("ZKVImageList2")->SetHotOverlay(hot);
    Find<TZKVBandList>("ZKVBandList1")->SetHotOverlay(hot);
}

void TForm1::ZKVCheckBox5Click(QObject*)
{
    // In automatic mode a mouse press on the list can start a drag by itself. In manual mode code
    // has to start it, and no handler here does, so clearing the box ends dragging.
    const auto mode =
        Find<TZKVCheckBox>("ZKVCheckBox5")->GetChecked() ? Vcl::dmAutomatic : Vcl::dmManual;
    Find<TZKVImageList>("ZKVImageList2")->SetDragMode(mode);
    Find<TZKVBandList>("ZKVBandList1")->SetDragMode(mode);
}

void TForm1::ZKVColorComboBox5Click(QObject*)
{
    // The third argument points the shared helper at the band's own colour instead of the list's
    // Color.
    CopyColour("ZKVColorComboBox5", "ZKVBandList1", "ColorBand");
}

void TForm1::ZKVColorComboBox6Click(QObject*)
{
    CopyColour("ZKVColorComboBox6", "ZKVBandList1", "ColorSelectBand");
}

// The drop moves the source's selected item to the row under the pointer in
// the list dropped on, and keeps it selected there.
template <class List, class Move>
static void MoveDropped(QObject* sender, QObject* source, int x, int y, Move move)
{
    // The sender is the list dropped on, the source the one the drag began in. Either cast gives
    // null for an object of another class, and the drop is then ignored.
    auto* target = qobject_cast<List*>(sender);
    auto* from = qobject_cast<List*>(source);
    if (!target || !from)
        return;
    // Passing true asks for existing rows only: a drop below the last item gives -1 and moves
    // nothing.
    const int row = target->ItemAtPos(QPoint(x, y), true);
    if (row < 0)
        return;
    (from->*move)(from->ItemIndex(), row);
    // The selection is set after the move, when the item already sits at its new place. With item
    // 4 dropped on row 1, the call is a move from 4 to 1, and then row 1 is selected.
    from->SetItemIndex(row);
}

void TForm1::ZKVImageList2DragOver(QObject*, QObject* Source, int, int, Vcl::TDragState,
                                   bool& Accept)
{
    // The class of the source alone decides; the position is checked later, at the drop.
    Accept = qobject_cast<TZKVImageList*>(Source) != nullptr;
}

void TForm1::ZKVImageList2DragDrop(QObject* Sender, QObject* Source, int X, int Y)
{
    // The move method is passed in because each list class names its own differently, while the
    // rest of the drop is the same.
    MoveDropped<TZKVImageList>(Sender, Source, X, Y, &TZKVImageList::MoveILItem);
}

void TForm1::ZKVBandList1DragOver(QObject*, QObject* Source, int, int, Vcl::TDragState,
                                  bool& Accept)
{
    Accept = qobject_cast<TZKVBandList*>(Source) != nullptr;
}

void TForm1::ZKVBandList1DragDrop(QObject* Sender, QObject* Source, int X, int Y)
{
    MoveDropped<TZKVBandList>(Sender, Source, X, Y, &TZKVBandList::MoveBLItem);
}

// ---------------------------------------------------------------------------
// "ImageCheckLists"

void TForm1::SpeedButton1Click(QObject*)
{
    Find<TZKVImageCheckList>("ZKVImageCheckList1")
        ->AddCLItem(QStringLiteral("New Item"), 2, 17, Vcl::cbUnchecked);
}

void TForm1::SpeedButton2Click(QObject*)
{
    Find<TZKVImageCheckList>("ZKVImageCheckList1")
        ->InsertCLItem(3, QStringLiteral("Insert Item"), 12, 3, Vcl::cbGrayed);
}

void TForm1::SpeedButton3Click(QObject*)
{
    Find<TZKVImageCheckList>("ZKVImageCheckList1")->DeleteCLItem(5);
}

void TForm1::SpeedButton4Click(QObject*)
{
    Find<TZKVImageCheckList>("ZKVImageCheckList1")->MoveCLItem(3, 2);
}

void TForm1::SpeedButton5Click(QObject*)
{
    Find<TZKVImageCheckList>("ZKVImageCheckList1")->ClearCLItems();
}

void TForm1::SpeedButton6Click(QObject*)
{
    Find<TZKVImageCheckList>("ZKVImageCheckList1")
        ->CopyCLItems(0, 4, Find<TZKVImageCheckList>("ZKVImageCheckList2"));
}

void TForm1::SpeedButton7Click(QObject*)
{
    // The list that receives the items makes the call, as in SpeedButton17Click.
    Find<TZKVImageCheckList>("ZKVImageCheckList2")
        ->AssignCLItems(Find<TZKVImageCheckList>("ZKVImageCheckList1"));
}

void TForm1::SpeedButton8Click(QObject*)
{
    Find<TZKVImageCheckList>("ZKVImageCheckList1")
        ->ModifyCLItem(6, QStringLiteral("Change Item"), 1, 0, Vcl::cbChecked);
}

void TForm1::ZKVCheckBox1Click(QObject*)
{
    Find<TZKVImageCheckList>("ZKVImageCheckList1")
        ->SetHotChecked(Find<TZKVCheckBox>("ZKVCheckBox1")->GetChecked());
}

void TForm1::ZKVCheckBox2Click(QObject*)
{
    const bool flat = Find<TZKVCheckBox>("ZKVCheckBox2")->GetChecked();
    Find<TZKVImageCheckList>("ZKVImageCheckList1")->SetFlatBox(flat);
    Find<TZKVImageCheckList>("ZKVImageCheckList2")->SetFlatBox(flat);
}

void TForm1::ZKVCheckBox3Click(QObject*)
{
    // State() is passed on instead of GetChecked(), because a yes or no could not carry the grayed
    // state.
    Find<TZKVImageCheckList>("ZKVImageCheckList1")
        ->SetCLState(1, Find<TZKVCheckBox>("ZKVCheckBox3")->State());
}

void TForm1::ZKVCheckBox9Click(QObject*)
{
    const auto mode =
        Find<TZKVCheckBox>("ZKVCheckBox9")->GetChecked() ? Vcl::dmAutomatic : Vcl::dmManual;
    Find<TZKVImageCheckList>("ZKVImageCheckList2")->SetDragMode(mode);
    Find<TZKVImageCheckList>("ZKVImageCheckList1")->SetDragMode(mode);
}

void TForm1::ZKVImageCheckList1ClickCheck(QObject*)
{
    auto* list = Find<TZKVImageCheckList>("ZKVImageCheckList1");
    // This one index serves both the test and the number shown, so the report is about the
    // selected item.
    const int index = list->ItemIndex();
    // Grayed counts as not checked.
    const QString report = list->CLChecked(index) ? QStringLiteral("Checked Item[%1]")
                                                  : QStringLiteral("UnChecked Item[%1]");
    // Either text has its %1 filled in here. Indexes count from 0, so the first item is reported
    // as Item[0].
    Find<TLabel>("Label5")->SetCaption(report.arg(index));
}

void TForm1::ZKVImageCheckList1DragOver(QObject*, QObject* Source, int, int, Vcl::TDragState,
                                        bool& Accept)
{
    // The test is for the class and not for one particular list, which lets the two check lists
    // take each other's drops.
    Accept = qobject_cast<TZKVImageCheckList*>(Source) != nullptr;
}

void TForm1::ZKVImageCheckList1DragDrop(QObject* Sender, QObject* Source, int X, int Y)
{
    // For a drop between the two lists, Sender only supplies the row; the move and the new
    // selection happen in Source.
    MoveDropped<TZKVImageCheckList>(Sender, Source, X, Y, &TZKVImageCheckList::MoveCLItem);
}
