/*
 * Fills a combo box with the mounted volumes; each entry carries a picture, a shown text and, as
 * item data, the untouched mount point. CreateWnd and SetTextCase build the list and then select
 * the current drive, which m_drive keeps even when no entry matches it. A user's pick arrives in
 * Click, which reads the mount point back from the item data, makes it current through SelectDrive
 * and then moves the bound directory list box.
 */
#include "zkvdrivecombobox.h"

#include "application.h"
#include "canvas.h"
#include "folders.h"
#include "registry.h"

#include <QPainter>

ZKV_REGISTER_CLASS(TZKVDriveComboBox)

namespace {

// The entry's own mount point, as the system spells it: the shown text may be
// cased differently, and mount points are case-sensitive.
constexpr int kDriveRole = Qt::UserRole + 1;

// Width of the picture column when an entry has no picture.
constexpr int kPictureWidth = 16;
constexpr int kPictureLeft = 2;
// Space between the picture column and the text.
constexpr int kTextGap = 8;

std::unique_ptr<TPicture> LoadPicture(const char* resource)
{
    auto picture = std::make_unique<TPicture>();
    picture->SetResource(QLatin1String(resource));
    return picture;
}

} // namespace

TZKVDriveComboBox::TZKVDriveComboBox(QWidget* parent)
    : TZKVCustomComboBox(parent, scOwnerDrawFixed)
{
    m_floppyBitmap = LoadPicture("ZKVCFLOPPY");
    m_hardBitmap = LoadPicture("ZKVCHARD");
    m_networkBitmap = LoadPicture("ZKVCNETWORK");
    m_cdRomBitmap = LoadPicture("ZKVCCDROM");
    m_ramBitmap = LoadPicture("ZKVCRAM");
    // No entries exist yet, so only the mount point is stored; CreateWnd builds the list and
    // selects it.
    m_drive = Drives::MountPointOf(Folders::Current());
    // Must follow the picture loading, because the height is taken from the floppy picture.
    FitItemHeight();
}

void TZKVDriveComboBox::SetTextCase(TZKVTextCase value)
{
    if (!IsEnumValue(value))
        return;
    m_textCase = value;
    // A copy taken before the rebuild, so that the drive selected afterwards is the one current on
    // entry.
    const QString drive = m_drive;
    BuildDriveList();
    SelectDrive(drive);
}

void TZKVDriveComboBox::SetDirList(TZKVDirListBox* value)
{
    // The old list box is released only when it really changes; Notification clears the pointer if
    // the bound one is destroyed first.
    if (m_dirList && m_dirList != value)
        RemoveFreeNotification(m_dirList);
    m_dirList = value;
    if (m_dirList)
        FreeNotification(m_dirList);
}

void TZKVDriveComboBox::SelectDrive(const QString& drive)
{
    // The same drive still goes through while nothing is selected, so a rebuilt list can get its
    // selection back.
    if (ItemIndex() >= 0 && drive == m_drive)
        return;
    m_drive = drive;
    if (drive.isEmpty()) {
        setCurrentIndex(-1);
    } else {
        // A drive without an entry still becomes the current one and fires Change; the selection
        // then stays where it was.
        const int index = IndexOfDrive(drive);
        if (index >= 0)
            setCurrentIndex(index);
    }
    Change();
}

QString TZKVDriveComboBox::ItemDrive(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return itemData(index, kDriveRole).toString();
}

int TZKVDriveComboBox::IndexOfDrive(const QString& drive) const
{
    // Compares the stored mount points, not the shown texts, and case-sensitively: "/Data" does
    // not match "/data".
    for (int i = 0; i < count(); ++i)
        if (ItemDrive(i) == drive)
            return i;
    return -1;
}

void TZKVDriveComboBox::BuildDriveList()
{
    TStringsUpdate update(Items());
    Items()->Clear();
    for (const TMountedVolume& volume : Drives::Listed())
        AddEntry(volume);
}

void TZKVDriveComboBox::AddEntry(const TMountedVolume& volume)
{
    const TDriveType kind = Drives::DriveType(volume);
    // The entry only borrows its picture, which this combo box owns, so the pictures must outlive
    // the entries. The returned index ties the mount point to the same row.
    const int index = Items()->AddObject(EntryText(volume, kind), PictureOf(kind));
    setItemData(index, volume.rootPath, kDriveRole);
}

QString TZKVDriveComboBox::EntryText(const TMountedVolume& volume, TDriveType kind) const
{
    QString text = volume.rootPath;
    // A removable medium is never asked for its label: it may be slow to answer.
    if (kind == DRIVE_REMOTE)
        text += QLatin1Char(' ') + FileNames::Decode(volume.device);
    else if (kind != DRIVE_REMOVABLE)
        text += QLatin1Char(' ') + volume.label;
    // The whole text changes case, mount point included: "/home" with the label "Data" shows as
    // "/home data" or "/HOME DATA". It therefore can't be used to find the drive again.
    return m_textCase == ptUpperCase ? text.toUpper() : text.toLower();
}

TPicture* TZKVDriveComboBox::PictureOf(TDriveType kind) const
{
    switch (kind) {
    case DRIVE_REMOVABLE:
        return m_floppyBitmap.get();
    case DRIVE_FIXED:
        return m_hardBitmap.get();
    case DRIVE_REMOTE:
        return m_networkBitmap.get();
    case DRIVE_CDROM:
        return m_cdRomBitmap.get();
    case DRIVE_RAMDISK:
        return m_ramBitmap.get();
    // Any other kind gets no picture; DrawPicture then reserves the default column width, so the
    // text still lines up with entries that have a 16-pixel picture.
    default:
        return nullptr;
    }
}

void TZKVDriveComboBox::FitItemHeight()
{
    SetItemHeight(qMax(TextHeight(*Font()), m_floppyBitmap->Height()));
}

void TZKVDriveComboBox::Notification(TComponent* component, Vcl::TOperation operation)
{
    TZKVCustomComboBox::Notification(component, operation);
    // Compared as TComponent pointers, so nothing of the departing list box is used beyond its
    // address.
    if (operation == Vcl::opRemove && m_dirList && component == static_cast<TComponent*>(m_dirList))
        m_dirList = nullptr;
}

void TZKVDriveComboBox::CreateWnd()
{
    TZKVCustomComboBox::CreateWnd();
    BuildDriveList();
    SelectDrive(m_drive);
}

void TZKVDriveComboBox::DrawItem(int index, QRect rect, TOwnerDrawState state)
{
    QPainter& canvas = *Canvas();
    const bool selected = state.testFlag(Vcl::odSelected);
    const TColor background = selected ? clHighlight : BaseColor();
    FillRect(canvas, rect, background);
    const int pictureWidth = DrawPicture(canvas, index, rect);
    // Greying applies at run time only; a disabled box in the designer keeps its normal text
    // colour.
    const bool greyed = !Enabled() && !IsDesigning();
    canvas.setFont(font());
    canvas.setPen(greyed ? ToQColor(clBtnShadow)
                         : TextColorOn(selected ? clHighlightText : Font()->Color(), background));
    // With a 16-pixel picture the text starts 24 pixels in. The picture itself is drawn 2 pixels
    // in, which leaves 6 clear pixels between them.
    rect.setLeft(rect.left() + pictureWidth + kTextGap);
    DrawEntryText(canvas, index, rect);
}

// Returns the width of the picture column.
int TZKVDriveComboBox::DrawPicture(QPainter& canvas, int index, QRect rect)
{
    const auto* picture = qobject_cast<const TPicture*>(Items()->Objects(index));
    if (!picture || picture->Empty())
        return kPictureWidth;
    // QRect's bottom is the last row inside, hence the + 1. For rows 0 to 19 and a picture 16
    // high, top is (0 + 19 + 1 - 16) / 2 = 2.
    const int top = (rect.top() + rect.bottom() + 1 - picture->Height()) / 2;
    // The bottom-left colour is the background, which the fill shows through.
    ::DrawPicture(canvas, QPoint(rect.left() + kPictureLeft, top), picture->TransparentPixmap());
    return picture->Width();
}

void TZKVDriveComboBox::DrawEntryText(QPainter& canvas, int index, QRect rect)
{
    DrawText(canvas, FileNames::Displayable(itemText(index)), rect,
             DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
}

void TZKVDriveComboBox::CNCommand(int code)
{
    try {
        TZKVCustomComboBox::CNCommand(code);
    } catch (const std::exception& error) {
        // A pick comes through Qt's signal, which no exception may cross: a
        // drive the bound list box cannot enter goes to the error box from here.
        if (TApplication* app = Application())
            app->HandleException(error);
    }
}

void TZKVDriveComboBox::Click()
{
    TZKVCustomComboBox::Click();
    // Picking the drive that is already current ends early in SelectDrive, yet the list box below
    // is still told, so it can return to that drive.
    if (ItemIndex() >= 0)
        SelectDrive(ItemDrive(ItemIndex()));
    if (m_dirList)
        m_dirList->DriveSelected(m_drive);
}

void TZKVDriveComboBox::CMFontChanged()
{
    TZKVCustomComboBox::CMFontChanged();
    FitItemHeight();
    RecreateWnd();
}
