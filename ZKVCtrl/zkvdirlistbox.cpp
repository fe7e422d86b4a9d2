#include "zkvdirlistbox.h"

#include "canvas.h"
#include "drives.h"
#include "exceptions.h"
#include "folders.h"
#include "registry.h"

#include <QPainter>
#include <algorithm>

ZKV_REGISTER_CLASS(TZKVDirListBox)

namespace {

const QChar kSeparator = QLatin1Char('/');

bool LessName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// `path` made absolute against `base`; the kernel resolves "." and ".." when
// the folder is opened, so that links are followed as the system follows them.
QString Absolute(const QString& path, const QString& base)
{
    if (path.startsWith(kSeparator))
        return path;
    return base.endsWith(kSeparator) ? base + path : base + kSeparator + path;
}

QString Joined(const QString& folder, const QString& name)
{
    return folder.endsWith(kSeparator) ? folder + name : folder + kSeparator + name;
}

[[noreturn]] void FailToEnter(const QString& folder, int error)
{
    throw EInOutError(
        QStringLiteral("%1: \"%2\"").arg(Folders::ErrorText(error), FileNames::Displayable(folder)),
        error);
}

} // namespace

TZKVDirListBox::TZKVDirListBox(QWidget* parent)
    : TZKVCustomListBox(parent)
{
    SetWidth(145);
    SetStyle(lbOwnerDrawFixed);
    SetSorted(false);
    LoadFolderBitmaps();
    m_directory = Folders::Current();
    // A process whose folder was removed under it has no current folder.
    if (m_directory.isEmpty())
        m_directory = QString(kSeparator);
    FitItemHeight();
}

TZKVDirListBox::~TZKVDirListBox()
{
    delete m_openBitmap;
    delete m_closedBitmap;
    delete m_currentBitmap;
}

void TZKVDirListBox::LoadFolderBitmaps()
{
    const auto load = [this](const char* name) {
        auto* picture = new TPicture(this);
        picture->setObjectName(QLatin1String(name));
        picture->SetResource(QLatin1String(name));
        return picture;
    };
    m_openBitmap = load("ZKVOPENF");
    m_closedBitmap = load("ZKVCLOSEDF");
    m_currentBitmap = load("ZKVCURRENTF");
}

void TZKVDirListBox::FitItemHeight()
{
    const int pictureHeight = m_openBitmap->Height();
    const int textHeight = TextHeight(*Font());
    SetItemHeight(textHeight < pictureHeight + 1 ? pictureHeight + 1 : textHeight);
}

void TZKVDirListBox::CMFontChanged()
{
    TZKVCustomListBox::CMFontChanged();
    FitItemHeight();
}

QString TZKVDirListBox::Drive() const
{
    return Drives::MountPointOf(m_directory);
}

void TZKVDirListBox::CreateWnd()
{
    TZKVCustomListBox::CreateWnd();
    RebuildList();
}

void TZKVDirListBox::RebuildList()
{
    int currentIndex = -1;
    {
        TStringsUpdate update(Items());
        Items()->Clear();
        const Folders::Listing listing = Folders::Read(m_directory);
        m_preserveCase = listing.preservesCase || listing.caseSensitive;
        m_caseSensitive = listing.caseSensitive;

        // The root, then one entry per folder on the way down; at the root
        // itself the root is the current entry.
        if (m_directory == QString(kSeparator)) {
            Items()->AddObject(m_directory, m_currentBitmap);
        } else {
            const QStringList names = m_directory.split(kSeparator, Qt::SkipEmptyParts);
            Items()->AddObject(QString(kSeparator), m_openBitmap);
            for (int i = 0; i + 1 < names.size(); ++i)
                Items()->AddObject(names.at(i), m_openBitmap);
            Items()->AddObject(names.isEmpty() ? QString() : names.last(), m_currentBitmap);
        }
        currentIndex = Items()->Count() - 1;

        // A folder that cannot be read shows no sub-folders, but its path.
        QStringList subfolders = listing.subfolders;
        std::sort(subfolders.begin(), subfolders.end(), LessName);
        for (const QString& name : std::as_const(subfolders))
            Items()->AddObject(name, m_closedBitmap);
    }
    if (HandleAllocated())
        SetItemIndex(currentIndex);
}

QString TZKVDirListBox::ItemPath(int index) const
{
    if (index < 0 || index >= count())
        return QString();
    if (index == 0)
        return QString(kSeparator);
    QObject* kind = Items()->Objects(index);
    if (kind == m_closedBitmap)
        return Joined(m_directory, Items()->Strings(index));
    if (kind == m_currentBitmap)
        return m_directory;
    // An ancestor: the path up to the separator that ends its name.
    int passed = 0;
    for (int i = 0; i < m_directory.size(); ++i) {
        if (m_directory.at(i) == kSeparator && ++passed == index + 1)
            return m_directory.left(i);
    }
    return m_directory;
}

bool TZKVDirListBox::SameName(const QString& a, const QString& b) const
{
    return QString::compare(a, b, m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

void TZKVDirListBox::OpenDirectory(const QString& path)
{
    if (path.isEmpty() || SameName(path, m_directory))
        return;
    // One tree from "/" holds every mount point, so no drive changes on the
    // way: the folder is entered directly.
    EnterFolder(Absolute(path, m_directory));
}

void TZKVDirListBox::EnterFolder(const QString& folder)
{
    if (const int error = Folders::SetCurrent(folder))
        FailToEnter(folder, error);
    int error = 0;
    const QString entered = Folders::Current(&error);
    if (entered.isEmpty()) {
        // Entered, then removed at once (or its path could not be made):
        // go back rather than name nothing.
        Folders::SetCurrent(m_directory);
        FailToEnter(folder, error != 0 ? error : ENOENT);
    }
    m_directory = entered;
    RebuildList();
    DirectoryChanged();
}

void TZKVDirListBox::DriveSelected(const QString& drive)
{
    if (drive != Drive())
        OpenDirectory(drive);
}

void TZKVDirListBox::DirectoryChanged()
{
    UpdateDirLabel();
    if (m_onChange)
        m_onChange(this);
}

void TZKVDirListBox::OpenSelected()
{
    const int index = ItemIndex();
    if (index >= 0)
        OpenDirectory(ItemPath(index));
}

void TZKVDirListBox::DblClick()
{
    TZKVCustomListBox::DblClick();
    OpenSelected();
}

void TZKVDirListBox::KeyPress(QChar& Key)
{
    TZKVCustomListBox::KeyPress(Key);
    if (Key == QChar(13))
        OpenSelected();
}

void TZKVDirListBox::SetDirLabel(TLabel* value)
{
    if (m_dirLabel && m_dirLabel != value)
        RemoveFreeNotification(m_dirLabel);
    m_dirLabel = value;
    if (m_dirLabel)
        FreeNotification(m_dirLabel);
    UpdateDirLabel();
}

void TZKVDirListBox::Notification(TComponent* component, Vcl::TOperation operation)
{
    TZKVCustomListBox::Notification(component, operation);
    if (operation == Vcl::opRemove && m_dirLabel &&
        component == static_cast<TComponent*>(m_dirLabel))
        m_dirLabel = nullptr;
}

void TZKVDirListBox::UpdateDirLabel()
{
    if (!m_dirLabel)
        return;
    const int width = m_dirLabel->AutoSize() ? Width() : m_dirLabel->Width();
    QString caption = FileNames::MinimizeName(m_directory, m_dirLabel->font(), width);
    // A folder named "R&D" is a name, not an accelerator.
    if (m_dirLabel->ShowAccelChar())
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    m_dirLabel->SetCaption(caption);
}

QString TZKVDirListBox::DisplayText(int index) const
{
    const QString text = Items()->Strings(index);
    return FileNames::Displayable(m_preserveCase || m_caseSensitive ? text : text.toLower());
}

int TZKVDirListBox::IndentOf(int index) const
{
    // Sub-folders line up one step right of the deepest folder of the path;
    // the count of separators is that depth, whatever the entry's index.
    if (Items()->Objects(index) == m_closedBitmap)
        return (int(m_directory.count(kSeparator)) + 1) * 4 + 2;
    return index * 4 + 2;
}

void TZKVDirListBox::DrawItem(int index, QRect rect, TOwnerDrawState)
{
    QPainter& canvas = *Canvas();
    canvas.fillRect(rect, canvas.brush());
    const int indent = IndentOf(index);
    int pictureWidth = 16;
    if (const auto* picture = qobject_cast<const TPicture*>(Items()->Objects(index))) {
        pictureWidth = picture->Width();
        const int top = (rect.top() + rect.bottom() + 1 - picture->Height()) / 2;
        DrawPicture(canvas, QPoint(rect.left() + indent, top), picture->TransparentPixmap());
        if (!Enabled() && !IsDesigning())
            canvas.setPen(ToQColor(clBtnShadow));
    }
    // Written from the top of the row, not centred: rows fit the picture.
    const QRect textRect(rect.left() + pictureWidth + indent + 4, rect.top(),
                         qMax(0, rect.right() - (rect.left() + pictureWidth + indent + 4)) + 1,
                         rect.height());
    DrawText(canvas, DisplayText(index), textRect, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
}
