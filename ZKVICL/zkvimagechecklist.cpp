#include "zkvimagechecklist.h"

#include "canvas.h"
#include "exceptions.h"
#include "registry.h"

#include <QAccessible>
#include <QPointer>
#include <exception>

ZKV_REGISTER_CLASS(TZKVImageCheckList)

namespace {

// Beside its string and its object slot, each row keeps the state it shows.
constexpr int kShownStateRole = Qt::UserRole + 1;

const bool drawItemRegistered =
    EventTypes::RegisterSignature<QObject*, int, QRect, Vcl::TOwnerDrawState>();
const bool measureItemRegistered = EventTypes::RegisterSignature<QObject*, int, int&>();

[[noreturn]] void IndexError(int index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

[[noreturn]] void InsertError()
{
    throw EOutOfResources(QStringLiteral("Unable to insert a line"));
}

Vcl::TCheckBoxState NextState(Vcl::TCheckBoxState state, bool allowGrayed)
{
    switch (state) {
    case Vcl::cbUnchecked:
        return allowGrayed ? Vcl::cbGrayed : Vcl::cbChecked;
    case Vcl::cbChecked:
        return Vcl::cbUnchecked;
    default:
        return Vcl::cbChecked;
    }
}

unsigned NativeCheckState(Vcl::TCheckBoxState state)
{
    switch (state) {
    case Vcl::cbChecked:
        return DFCS_BUTTONCHECK | DFCS_CHECKED;
    case Vcl::cbGrayed:
        return DFCS_BUTTON3STATE | DFCS_CHECKED;
    default:
        return DFCS_BUTTONCHECK;
    }
}

} // namespace

// ---- TCLItem ----------------------------------------------------------------------

void TCLItem::SetState(Vcl::TCheckBoxState value)
{
    if (value == m_state || !IsEnumValue(value))
        return;
    m_state = value;
    Changed(false);
}

void TCLItem::AssignFields(const TImageItem& source)
{
    TImageItem::AssignFields(source);
    SetState(static_cast<const TCLItem&>(source).State());
}

TCLItems::TCLItems(TZKVImageCheckList* owner)
    : TImageItemsOf<TCLItem>(owner, owner)
{
}

TZKVImageCheckList::OwnChange::OwnChange(TZKVImageCheckList* list)
    : m_list(list)
    , m_exceptions(std::uncaught_exceptions())
{
    ++m_list->m_ownChanges;
}

TZKVImageCheckList::OwnChange::~OwnChange()
{
    // An operation that failed half-way may have left the rows behind; the
    // next change of the collection rebuilds them then.
    if (--m_list->m_ownChanges == 0 && std::uncaught_exceptions() == m_exceptions)
        m_list->m_rowsRevision = m_list->m_clItems->Revision();
}

// ---- TZKVImageCheckList -----------------------------------------------------------

TZKVImageCheckList::TZKVImageCheckList(QWidget* parent)
    : TZKVCustomListBox(parent)
    , m_clItems(new TCLItems(this))
{
    m_clItems->setObjectName(QStringLiteral("CLItems"));
    SetStyle(lbStandard);
    UpdateItemHeight();
}

TZKVImageCheckList::~TZKVImageCheckList()
{
    delete m_clItems;
}

void TZKVImageCheckList::SetCLItems(TCLItems* value)
{
    m_clItems->Assign(value);
}

void TZKVImageCheckList::SetImages(TCustomImageList* value)
{
    m_images.SetImages(value);
    UpdateItemHeight();
    RecreateWnd();
}

void TZKVImageCheckList::ImagesChanged()
{
    if (!Images())
        return;
    UpdateItemHeight();
    RecreateWnd();
}

void TZKVImageCheckList::Notification(TComponent* component, Vcl::TOperation operation)
{
    TZKVCustomListBox::Notification(component, operation);
    if (m_images.Forgets(component, operation)) {
        SetItemHeightAsNative(TextHeight(*Font()) + 2);
    }
}

void TZKVImageCheckList::SetHotChecked(bool value)
{
    m_hotChecked = value;
    RepaintAll();
}

void TZKVImageCheckList::SetColorFrame(TColor value)
{
    if (value == m_colorFrame)
        return;
    m_colorFrame = value;
    InvalidateAll();
}

void TZKVImageCheckList::SetFlatBox(bool value)
{
    if (value == m_flatBox)
        return;
    m_flatBox = value;
    InvalidateAll();
}

void TZKVImageCheckList::SetStyle(TListBoxStyle value)
{
    if (!IsEnumValue(value))
        return;
    m_style = value;
    // The native list is always owner-drawn: a standard one has fixed rows.
    TZKVCustomListBox::SetStyle(value == lbStandard ? lbOwnerDrawFixed : value);
}

void TZKVImageCheckList::UpdateItemHeight()
{
    int height = TextHeight(*Font()) + 2;
    // One pixel more than the image, not two.
    if (Images() && height < Images()->Height())
        height = Images()->Height() + 1;
    SetItemHeightAsNative(height);
}

void TZKVImageCheckList::SetItemHeightAsNative(int value)
{
    // The native list box takes a new item height only with a new window.
    if (value <= 0 || value == ItemHeight())
        return;
    SetItemHeight(value);
    RecreateWnd();
}

void TZKVImageCheckList::CMFontChanged()
{
    TZKVCustomListBox::CMFontChanged();
    UpdateItemHeight();
    RecreateWnd();
}

void TZKVImageCheckList::StringsNeeded()
{
    if (!IsLoading())
        HandleNeeded();
}

void TZKVImageCheckList::CreateWnd()
{
    TZKVCustomListBox::CreateWnd();
    // The rows and the states they show come from the items with every window:
    // a recreated list shows what is stored, without a selection.
    RebuildStrings();
}

void TZKVImageCheckList::RebuildStrings()
{
    TStrings* strings = Items();
    strings->BeginUpdate();
    strings->Clear();
    for (int i = 0; i < m_clItems->Count(); ++i) {
        strings->Add(m_clItems->Items(i)->Caption());
        SetItemCheckState(i, m_clItems->Items(i)->State());
    }
    strings->EndUpdate();
    m_rowsRevision = m_clItems->Revision();
}

void TZKVImageCheckList::RefreshItem(int index)
{
    if (IsDesigning()) {
        if (!HandleAllocated())
            return;
        TStrings* strings = Items();
        // The native list ignores the removal of a row it does not have.
        if (index < strings->Count())
            strings->Delete(index);
        strings->Insert(index, m_clItems->Items(index)->Caption());
        SetItemCheckState(index, m_clItems->Items(index)->State());
        return;
    }
    // Selecting asks for the window, as the native list does.
    HandleNeeded();
    SetItemIndex(m_lastClickedIndex);
}

void TZKVImageCheckList::RefreshAllItems()
{
    if (IsDesigning()) {
        if (HandleAllocated())
            RebuildStrings();
        return;
    }
    FollowItems();
}

void TZKVImageCheckList::FollowItems()
{
    // The operations keep strings and items in step themselves, passing
    // through states where they differ.
    if (m_ownChanges > 0 || !HandleAllocated())
        return;
    if (m_rowsRevision != m_clItems->Revision()) {
        RebuildStrings();
        return;
    }
    QStringList captions;
    captions.reserve(m_clItems->Count());
    for (int i = 0; i < m_clItems->Count(); ++i)
        captions << m_clItems->Items(i)->Caption();
    if (captions != Items()->StringList())
        RebuildStrings();
}

void TZKVImageCheckList::ItemsCleared()
{
    Items()->Clear();
}

TCLItem* TZKVImageCheckList::ItemOfRow(int index) const
{
    return index >= 0 && index < m_clItems->Count() ? m_clItems->Items(index) : nullptr;
}

// ---- Shown states -------------------------------------------------------------------

Vcl::TCheckBoxState TZKVImageCheckList::ItemCheckState(int index) const
{
    const QListWidgetItem* row = item(index);
    if (!row)
        IndexError(index);
    const QVariant state = row->data(kShownStateRole);
    return state.isValid() ? Vcl::TCheckBoxState(state.toInt()) : Vcl::cbUnchecked;
}

void TZKVImageCheckList::SetItemCheckState(int index, Vcl::TCheckBoxState state)
{
    const Vcl::TCheckBoxState shown = ItemCheckState(index);
    // Screen readers read a row's check from Qt's own roles; the list paints
    // and toggles its rows itself, so Qt never acts on them.
    QListWidgetItem* row = item(index);
    const Qt::CheckState qtState = state == Vcl::cbChecked  ? Qt::Checked
                                   : state == Vcl::cbGrayed ? Qt::PartiallyChecked
                                                            : Qt::Unchecked;
    if (!(row->flags() & Qt::ItemIsUserCheckable))
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    const QVariant before = row->data(Qt::CheckStateRole);
    if (before != QVariant(int(qtState))) {
        row->setData(Qt::CheckStateRole, int(qtState));
        CheckStateChanged(index, Qt::CheckState(before.toInt()), qtState);
    }
    if (state == shown)
        return;
    row->setData(kShownStateRole, int(state));
    RepaintCheck(index);
}

void TZKVImageCheckList::CheckStateChanged(int index, Qt::CheckState before, Qt::CheckState after)
{
    // Qt's list view tells a screen reader that the row's data changed, not
    // that its check did: the row's state change is raised here.
    QAccessible::State changed;
    changed.checked = (before == Qt::Checked) != (after == Qt::Checked);
    changed.checkStateMixed = (before == Qt::PartiallyChecked) != (after == Qt::PartiallyChecked);
    if (!QAccessible::isActive() || (!changed.checked && !changed.checkStateMixed))
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(index, 0) : nullptr;
    if (!cell)
        return;
    QAccessibleStateChangeEvent event(this, changed);
    event.setChild(list->indexOfChild(cell));
    QAccessible::updateAccessibility(&event);
}

Vcl::TCheckBoxState TZKVImageCheckList::CLState(int Index)
{
    HandleNeeded();
    return ItemCheckState(Index);
}

void TZKVImageCheckList::SetCLState(int Index, Vcl::TCheckBoxState State)
{
    if (!IsEnumValue(State))
        return;
    HandleNeeded();
    if (State == ItemCheckState(Index))
        return;
    CheckItemIndex(Index);
    m_clItems->Items(Index)->SetState(State);
    SetItemCheckState(Index, State);
    RepaintItem(Index);
}

bool TZKVImageCheckList::CLChecked(int Index) const
{
    return m_clItems->Items(Index)->State() == Vcl::cbChecked;
}

// ---- Toggling -------------------------------------------------------------------------

void TZKVImageCheckList::ToggleItem(int index)
{
    if (index < 0 || index >= Items()->Count())
        return;
    SetItemCheckState(index, NextState(ItemCheckState(index), m_allowGrayed));
    ClickCheck();
}

void TZKVImageCheckList::ClickCheck()
{
    QPointer<QObject> alive(this);
    Click();
    if (!alive)
        return;
    if (m_hotChecked && Images())
        RepaintItem(ItemIndex());
    if (!IsDesigning()) {
        const int index = ItemIndex();
        // A Ctrl press can leave no row selected, and so no item to store in.
        if (TCLItem* selected = ItemOfRow(index))
            selected->SetState(ItemCheckState(index));
    }
    if (alive && m_onClickCheck)
        m_onClickCheck(this);
}

void TZKVImageCheckList::Click()
{
    const int index = ItemIndex();
    m_lastClickedIndex = index;
    m_text = index >= 0 && index < Items()->Count() ? Items()->Strings(index) : QString();
    QPointer<QObject> alive(this);
    TZKVCustomListBox::Click();
    if (alive && OnClick())
        OnClick()(this);
}

void TZKVImageCheckList::KeyPress(QChar& Key)
{
    QPointer<QObject> alive(this);
    TZKVCustomListBox::KeyPress(Key);
    if (alive && Key == QLatin1Char(' '))
        ToggleItem(ItemIndex());
}

void TZKVImageCheckList::MouseDown(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int X, int Y)
{
    QPointer<QObject> alive(this);
    TZKVCustomListBox::MouseDown(Button, Shift, X, Y);
    if (!alive)
        return;
    // A left press has already selected the row under the mouse. Another
    // button selects nothing by itself, but toggles all the same: its row is
    // selected first, so that ClickCheck stores the new state in that row's item.
    const int index = ItemAtPos(QPoint(X, Y), true);
    if (index < 0 || X - ItemRect(index).left() >= CheckColumnWidth)
        return;
    if (Button != Vcl::mbLeft)
        SetItemIndex(index);
    ToggleItem(index);
}

// ---- Operations -----------------------------------------------------------------------

TZKVImageCheckList::ItemFields TZKVImageCheckList::ReadFields(const TCLItem& item)
{
    return {item.Caption(), item.HotImageIndex(), item.ImageIndex(), item.State()};
}

// In the order the operations set them: the hot image before the image.
void TZKVImageCheckList::WriteFields(TCLItem& item, const ItemFields& fields)
{
    item.SetCaption(fields.caption);
    item.SetHotImageIndex(fields.hotImageIndex);
    item.SetImageIndex(fields.imageIndex);
    item.SetState(fields.state);
}

void TZKVImageCheckList::CheckItemIndex(int index) const
{
    if (index < 0 || index >= m_clItems->Count())
        IndexError(index);
}

void TZKVImageCheckList::CheckRowIndex(int index) const
{
    if (index < 0 || index >= Items()->Count())
        IndexError(index);
}

void TZKVImageCheckList::CheckInsertIndex(int index, int count) const
{
    if (index < 0 || index > count)
        InsertError();
}

// Each operation asks for the window first, as the native strings do: a
// window made now rebuilds the strings from the items before they change.

void TZKVImageCheckList::AddCLItem(const QString& Caption, int HotImageIndex, int ImageIndex,
                                   Vcl::TCheckBoxState State)
{
    const OwnChange change(this);
    HandleNeeded();
    Items()->Add(Caption);
    TCLItem* item = m_clItems->Add();
    WriteFields(*item, {Caption, HotImageIndex, ImageIndex, State});
    SetItemCheckState(Items()->Count() - 1, item->State());
}

void TZKVImageCheckList::InsertCLItem(int Index, const QString& Caption, int HotImageIndex,
                                      int ImageIndex, Vcl::TCheckBoxState State)
{
    const OwnChange change(this);
    HandleNeeded();
    CheckInsertIndex(Index, Items()->Count());
    if (Index > m_clItems->Count())
        IndexError(Index);
    Items()->Insert(Index, Caption);
    TCLItem* item = m_clItems->Insert(Index);
    WriteFields(*item, {Caption, HotImageIndex, ImageIndex, State});
    SetItemCheckState(Index, item->State());
    RepaintItem(Index);
}

void TZKVImageCheckList::ModifyCLItem(int Index, const QString& Caption, int HotImageIndex,
                                      int ImageIndex, Vcl::TCheckBoxState State)
{
    const OwnChange change(this);
    HandleNeeded();
    CheckItemIndex(Index);
    CheckRowIndex(Index);
    TCLItem* item = m_clItems->Items(Index);
    item->SetCaption(Caption);
    item->SetHotImageIndex(HotImageIndex);
    item->SetImageIndex(ImageIndex);
    // Through unchecked, so that the owner hears of the state even when it stays.
    item->SetState(Vcl::cbUnchecked);
    item->SetState(State);
    Items()->Put(Index, Caption);
    SetItemCheckState(Index, item->State());
    RepaintItem(Index);
}

void TZKVImageCheckList::DeleteCLItem(int Index)
{
    const OwnChange change(this);
    HandleNeeded();
    CheckItemIndex(Index);
    // The native list ignores the removal of a row it does not have.
    if (Index < Items()->Count())
        Items()->Delete(Index);
    delete m_clItems->Items(Index);
}

void TZKVImageCheckList::MoveCLItem(int FromIndex, int ToIndex)
{
    const OwnChange change(this);
    HandleNeeded();
    CheckItemIndex(FromIndex);
    CheckRowIndex(FromIndex);
    // The target counts in the list without the moved item. A target outside
    // it fails here, before the item leaves, instead of after.
    CheckInsertIndex(ToIndex, Items()->Count() - 1);
    if (ToIndex > m_clItems->Count() - 1)
        IndexError(ToIndex);
    ItemFields fields = ReadFields(*m_clItems->Items(FromIndex));
    fields.state = ItemCheckState(FromIndex);
    DeleteCLItem(FromIndex);
    InsertCLItem(ToIndex, fields.caption, fields.hotImageIndex, fields.imageIndex, fields.state);
    ModifyCLItem(ToIndex, fields.caption, fields.hotImageIndex, fields.imageIndex, fields.state);
}

void TZKVImageCheckList::ClearCLItems()
{
    const OwnChange change(this);
    HandleNeeded();
    m_clItems->ClearItems();
}

void TZKVImageCheckList::AppendCopy(const ItemFields& fields)
{
    TCLItem* item = m_clItems->Add();
    Items()->Add(fields.caption);
    WriteFields(*item, fields);
}

void TZKVImageCheckList::CopyCLItems(int FromIndex, int ToIndex, TZKVImageCheckList* Dest)
{
    if (!Dest)
        return;
    const OwnChange change(Dest);
    HandleNeeded();
    Dest->HandleNeeded();
    if (ToIndex >= FromIndex) {
        // Every source index is checked before the first copy, which would
        // otherwise leave an empty item behind in Dest; the error names the
        // first index the copying would have failed on. A copy into the list
        // itself counts only the items there at the start: its own copies
        // would otherwise keep each next index alive, up to any ToIndex.
        const int count = m_clItems->Count();
        if (FromIndex < 0)
            IndexError(FromIndex);
        if (ToIndex >= count)
            IndexError(qMax(FromIndex, count));
        for (int i = FromIndex; i <= ToIndex; ++i)
            Dest->AppendCopy(ReadFields(*m_clItems->Items(i)));
    }
    for (int j = 0; j < Dest->m_clItems->Count(); ++j)
        Dest->SetCLState(j, Dest->m_clItems->Items(j)->State());
}

void TZKVImageCheckList::AssignCLItems(TZKVImageCheckList* Source)
{
    const OwnChange change(this);
    if (!Source)
        return;
    HandleNeeded();
    ClearCLItems();
    for (int i = 0; i < Source->m_clItems->Count(); ++i) {
        AppendCopy(ReadFields(*Source->m_clItems->Items(i)));
        SetItemCheckState(i, m_clItems->Items(i)->State());
        RepaintItem(i);
    }
}

// ---- Repainting -----------------------------------------------------------------------

void TZKVImageCheckList::RepaintCheck(int index)
{
    QRect rect = ItemRect(index);
    rect.setWidth(qMin(rect.width(), CheckColumnWidth));
    if (!rect.isEmpty())
        viewport()->repaint(rect);
}

void TZKVImageCheckList::RepaintItem(int index)
{
    const QRect rect = ItemRect(index);
    if (!rect.isEmpty())
        viewport()->repaint(rect);
}

void TZKVImageCheckList::RepaintAll()
{
    Repaint();
    viewport()->repaint();
}

void TZKVImageCheckList::InvalidateAll()
{
    Invalidate();
    viewport()->update();
}

// ---- Painting -------------------------------------------------------------------------

void TZKVImageCheckList::CNDrawItem(int index, QRect rect, TOwnerDrawState state)
{
    // The check column and the image stay left of what the row draws as its own.
    rect.setLeft(rect.left() + CheckColumnWidth + (Images() ? Images()->Width() + 6 : 0));
    TZKVCustomListBox::CNDrawItem(index, rect, state);
}

// Right edges are exclusive in the cells, as the window system counts them.

QRect TZKVImageCheckList::CheckCell(const QRect& rect) const
{
    return QRect(rect.left() - CheckColumnWidth, rect.top(), CheckColumnWidth, rect.height());
}

QRect TZKVImageCheckList::ImageCell(const QRect& rect) const
{
    if (!Images())
        return QRect(rect.left(), rect.top(), 0, rect.height());
    const int width = Images()->Width() + 4;
    return QRect(rect.left() - width, rect.top(), width, rect.height());
}

QRect TZKVImageCheckList::CheckBoxRect(const QRect& checkCell) const
{
    // Centred in the check column, which with images lies right of the image:
    // either way the box sits one pixel in from the row's edge.
    const int columnLeft = checkCell.left() - (Images() ? Images()->Width() + 6 : 0);
    const int left = columnLeft + (checkCell.width() - CheckBoxWidth) / 2;
    const int top = checkCell.top() + (checkCell.height() - CheckBoxHeight) / 2;
    return QRect(left, top, CheckBoxWidth, CheckBoxHeight);
}

void TZKVImageCheckList::DrawCheck(const QRect& checkCell, Vcl::TCheckBoxState state)
{
    QPainter& canvas = *Canvas();
    const QRect box = CheckBoxRect(checkCell);
    // The caption painted afterwards greys out; the box keeps its look.
    if (!IsDesigning() && !Enabled())
        canvas.setPen(ToQColor(clBtnShadow));
    if (!m_flatBox) {
        DrawFrameControl(canvas, box, DFC_BUTTON, NativeCheckState(state));
        return;
    }
    // The flat box is the native box's inner square and mark inside a frame of its own.
    canvas.save();
    canvas.setClipRect(box.adjusted(2, 2, -2, -2), Qt::IntersectClip);
    DrawFrameControl(canvas, box, DFC_BUTTON, NativeCheckState(state));
    canvas.restore();
    DrawFlatFrame(box);
}

void TZKVImageCheckList::DrawFlatFrame(const QRect& box)
{
    const TColor color = Enabled() ? m_colorFrame : clBtnShadow;
    QPainter& canvas = *Canvas();
    FrameRect(canvas, box, color);
    FrameRect(canvas, box.adjusted(1, 1, -1, -1), color);
}

void TZKVImageCheckList::DrawImage(const QRect& checkCell, const QRect& imageCell, int imageIndex)
{
    const int bottom = checkCell.top() + checkCell.height();
    const int top = (checkCell.top() + bottom - Images()->Height()) / 2;
    Images()->Draw(*Canvas(), imageCell.left(), top, imageIndex, true);
}

void TZKVImageCheckList::DrawItem(int index, QRect rect, TOwnerDrawState state)
{
    if (m_clItems->Count() > 0) {
        QPainter& canvas = *Canvas();
        const QRect checkCell = CheckCell(rect);
        const Vcl::TCheckBoxState shown = ItemCheckState(index);
        DrawCheck(checkCell, shown);
        // A row added to the strings alone has no item, and so no image.
        const TCLItem* item = ItemOfRow(index);
        int imageIndex = -1;
        if (item)
            imageIndex = m_hotChecked && shown == Vcl::cbChecked ? item->HotImageIndex()
                                                                 : item->ImageIndex();
        const TColor background = Enabled() ? Color() : ColorDisable();
        FillRect(canvas, ImageCell(rect), background);
        canvas.setBrush(
            ToQColor(state.testFlag(Vcl::odSelected) ? TColor(clHighlight) : background));
        canvas.fillRect(rect, canvas.brush());
        if (Images())
            DrawImage(checkCell, ImageCell(rect), imageIndex);
    }
    DrawCaption(index, rect, state);
}

void TZKVImageCheckList::DrawCaption(int index, const QRect& rect, TOwnerDrawState state)
{
    // A standard list keeps its captions to itself; an owner-draw one hands them over.
    if (m_style != lbStandard && m_onDrawItem) {
        m_onDrawItem(this, index, rect, state);
        return;
    }
    QPainter& canvas = *Canvas();
    canvas.fillRect(rect, canvas.brush());
    // The class library's own row drawing leaves two pixels before the text.
    DrawText(canvas, Items()->Strings(index), rect.adjusted(2, 0, 0, 0),
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void TZKVImageCheckList::MeasureItem(int index, int& height)
{
    if (m_onMeasureItem)
        m_onMeasureItem(this, index, height);
}
