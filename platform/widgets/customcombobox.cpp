#include "customcombobox.h"

#include "canvas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

constexpr int kObjectRole = Qt::UserRole;

// Qt selects the first row added to an empty list and a neighbour of a
// removed current row; the native list does neither, and never touches the
// text of its edit.
void Reselect(QComboBox* box, int expected, const QString& text)
{
    if (box->currentIndex() == expected)
        return;
    box->setCurrentIndex(expected);
    if (box->isEditable())
        box->setEditText(text);
}

} // namespace

// The combo box's rows seen as TStrings. Nothing is kept here, so Items and
// the visible list cannot disagree; the box has its say first (StringsNeeded).
class ComboBoxItems : public TStrings {
public:
    explicit ComboBoxItems(TCustomComboBox* box)
        : TStrings(box)
        , m_box(box)
    {
    }

    void Put(int index, const QString& s) override
    {
        m_box->StringsAccessed();
        CheckIndex(index);
        NotifyChanging();
        m_box->setItemText(index, s);
        NotifyChanged();
    }

    void PutObject(int index, QObject* object) override
    {
        m_box->StringsAccessed();
        CheckIndex(index);
        m_box->setItemData(index, QVariant::fromValue(object), kObjectRole);
    }

    // A sorted box puts a new string after those that are not greater,
    // case-insensitively, as the native sorted list does.
    int Add(const QString& s) override
    {
        m_box->StringsAccessed();
        int index = Count();
        if (m_box->Sorted()) {
            const QStringList strings = StringList();
            index = int(std::upper_bound(strings.cbegin(), strings.cend(), s,
                                         [](const QString& a, const QString& b) {
                                             return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                                         }) -
                        strings.cbegin());
        }
        InsertRow(index, s);
        return index;
    }

    void Insert(int index, const QString& s) override
    {
        m_box->StringsAccessed();
        if (index < 0 || index > Count())
            InsertError();
        InsertRow(index, s);
    }

    void Delete(int index) override
    {
        m_box->StringsAccessed();
        CheckIndex(index);
        NotifyChanging();
        const int current = m_box->currentIndex();
        const QString text = m_box->currentText();
        m_box->removeItem(index);
        Reselect(m_box, current == index ? -1 : current - (current > index ? 1 : 0), text);
        NotifyChanged();
    }

    void Clear() override
    {
        m_box->StringsAccessed();
        NotifyChanging();
        m_box->clear();
        if (m_box->isEditable())
            m_box->clearEditText();
        NotifyChanged();
    }

protected:
    QString Get(int index) const override
    {
        m_box->StringsAccessed();
        CheckIndex(index);
        return m_box->itemText(index);
    }
    int GetCount() const override
    {
        m_box->StringsAccessed();
        return m_box->count();
    }
    QObject* GetObject(int index) const override
    {
        m_box->StringsAccessed();
        CheckIndex(index);
        return m_box->itemData(index, kObjectRole).value<QObject*>();
    }

private:
    void CheckIndex(int index) const
    {
        if (index < 0 || index >= Count())
            IndexError(index);
    }

    void InsertRow(int index, const QString& s)
    {
        NotifyChanging();
        const int current = m_box->currentIndex();
        const QString text = m_box->currentText();
        m_box->insertItem(index, s);
        Reselect(m_box, current < 0 ? -1 : current + (current >= index ? 1 : 0), text);
        NotifyChanged();
    }

    TCustomComboBox* m_box;
};

namespace {

// The native list leaves the focus with the box. Qt hands it to the popup's
// view as the list opens and back as it closes, which the box must not take
// for leaving and entering.
bool IsPopupFocusChange(const QFocusEvent* e, const QWidget* popup)
{
    if (e->reason() == Qt::PopupFocusReason)
        return true;
    const QWidget* now = QApplication::focusWidget();
    return e->type() == QEvent::FocusOut && popup && now && now->window() == popup;
}

} // namespace

// Paints the rows of the owner-draw styles through the box's DrawItem and
// sizes them with ItemHeight or MeasureItem.
class TCustomComboBox::ItemPainter : public QAbstractItemDelegate {
public:
    explicit ItemPainter(TCustomComboBox* box)
        : QAbstractItemDelegate(box)
        , m_box(box)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        TOwnerDrawState state;
        if (option.state & QStyle::State_Selected)
            state |= Vcl::odSelected;
        if (option.state & QStyle::State_HasFocus)
            state |= Vcl::odFocused;
        if (!(option.state & QStyle::State_Enabled))
            state |= Vcl::odDisabled;
        m_box->PaintItem(*painter, index.row(), option.rect, state);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(option.rect.width(), m_box->RowHeight(index.row()));
    }

private:
    TCustomComboBox* m_box;
};

TCustomComboBox::TCustomComboBox(QWidget* parent)
    : TCustomComboBox(parent, csDropDown)
{
}

TCustomComboBox::TCustomComboBox(QWidget* parent, TComboBoxStyle style)
    : TWidgetControl<QComboBox>(parent)
    , m_style(IsEnumValue(style) ? style : csDropDown)
{
    // Children are made once every member is there: adding one is an event.
    m_items = new ComboBoxItems(this);
    m_itemPainter = new ItemPainter(this);
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
    SetColor(clWindow);
    // The native list never adds what was typed; Return only closes the list.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    ApplyStyle();
    // A pick in the open list arrives from Qt's own list view: an error of a
    // handler is shown here rather than unwinding through Qt's frames.
    connect(this, &QComboBox::activated, this, [this] {
        try {
            CNCommand(CBN_SELCHANGE);
        } catch (...) {
            HandleEventError(std::current_exception());
        }
    });
}

TCustomComboBox::~TCustomComboBox()
{
    // The list is destroyed after this part of the object: it must not call back.
    if (m_popup) {
        m_popup->removeEventFilter(this);
        view()->viewport()->removeEventFilter(this);
    }
}

void TCustomComboBox::SetStyle(TComboBoxStyle value)
{
    if (!IsEnumValue(value))
        return;
    if (value == m_style)
        return;
    m_style = value;
    Rebuild();
}

void TCustomComboBox::SetDropDownCount(int value)
{
    setMaxVisibleItems(qMax(1, value));
}

void TCustomComboBox::SetItemHeight(int value)
{
    if (value <= 0 || value == m_itemHeight)
        return;
    m_itemHeight = value;
    if (IsOwnerDraw() && HasListView())
        view()->doItemsLayout();
}

void TCustomComboBox::SetMaxLength(int value)
{
    m_maxLength = qMax(0, value);
    if (QLineEdit* edit = lineEdit())
        edit->setMaxLength(m_maxLength == 0 ? 32767 : m_maxLength); // Qt's own ceiling
}

void TCustomComboBox::SetSorted(bool value)
{
    if (value == m_sorted)
        return;
    m_sorted = value;
    Rebuild();
}

void TCustomComboBox::SetItems(TStrings* value)
{
    if (value)
        m_items->Assign(*value);
}

void TCustomComboBox::SetItemIndex(int value)
{
    // A description may give ItemIndex before the items.
    if (IsLoading()) {
        m_loadedIndex = value;
        return;
    }
    setCurrentIndex(value >= 0 && value < count() ? value : -1);
}

void TCustomComboBox::SetText(const QString& value)
{
    if (IsLoading())
        m_loadedText = value;
    if (isEditable()) {
        if (value != currentText())
            setEditText(value);
        return;
    }
    const int index = m_items->IndexOf(value);
    if (index >= 0)
        setCurrentIndex(index);
}

void TCustomComboBox::SetDroppedDown(bool value)
{
    if (value)
        showPopup();
    else
        hidePopup();
}

void TCustomComboBox::Loaded()
{
    TWidgetControl<QComboBox>::Loaded();
    if (m_loadedIndex) {
        SetItemIndex(*m_loadedIndex);
        m_loadedIndex.reset();
    }
    // Items read after the text may have replaced it in the edit.
    if (m_loadedText && isEditable() && currentText() != *m_loadedText)
        setEditText(*m_loadedText);
    m_loadedText.reset();
}

bool TCustomComboBox::IsOwnerDraw() const
{
    return m_style == csOwnerDrawFixed || m_style == csOwnerDrawVariable;
}

void TCustomComboBox::ApplyStyle()
{
    const bool editable = m_style == csDropDown || m_style == csSimple;
    if (editable && !lineEdit())
        AddEditField();
    else if (!editable)
        setEditable(false);
    if (editable) {
        SetMaxLength(m_maxLength);
        connect(lineEdit(), &QLineEdit::textEdited, this, &TCustomComboBox::EditTextEdited,
                Qt::UniqueConnection);
    }
    UpdateItemPainter();
}

void TCustomComboBox::AddEditField()
{
    // What setEditable(true) does, less making Qt's list, which waits for its
    // first need like a list-only box's.
    // The edit takes the box's palette as any child does, and so follows Color.
    auto* edit = new QLineEdit(this);
    // Qt gives an edit without a completer one of its own that completes from
    // the items; the native edit never completes. An edit that has one keeps
    // it, and a stand-in with no items costs far less than Qt's.
    QCompleter standIn;
    edit->setCompleter(&standIn);
    setLineEdit(edit);
    edit->setCompleter(nullptr);
}

bool TCustomComboBox::HasListView() const
{
    // Qt makes its list on the first call of view(); this asks without making it.
    return findChild<QAbstractItemView*>() != nullptr;
}

void TCustomComboBox::UpdateItemPainter()
{
    // Making Qt's list costs as much as the rest of the box: a box whose list
    // is not there yet gets its painter when the list is first needed.
    if (IsOwnerDraw() == m_paintsItems || !HasListView())
        return;
    m_paintsItems = IsOwnerDraw();
    if (m_paintsItems) {
        m_plainDelegate = itemDelegate();
        setItemDelegate(m_itemPainter);
    } else {
        setItemDelegate(m_plainDelegate ? m_plainDelegate.data() : new QStyledItemDelegate(view()));
    }
}

void TCustomComboBox::SaveItems()
{
    auto saved = std::make_unique<SavedItems>();
    saved->strings = m_items->StringList();
    for (int i = 0; i < count(); ++i)
        saved->objects << m_items->Objects(i);
    saved->index = currentIndex();
    saved->text = currentText();
    m_saved = std::move(saved);
    clear();
}

void TCustomComboBox::RestoreItems()
{
    if (!m_saved)
        return;
    const std::unique_ptr<SavedItems> saved = std::move(m_saved);
    m_items->BeginUpdate();
    for (int i = 0; i < saved->strings.size(); ++i)
        m_items->AddObject(saved->strings[i], saved->objects[i]);
    m_items->EndUpdate();
    setCurrentIndex(saved->index < count() ? saved->index : -1);
    if (isEditable() && currentText() != saved->text)
        setEditText(saved->text);
}

void TCustomComboBox::Rebuild()
{
    if (HandleAllocated()) {
        RecreateWnd();
        return;
    }
    // No window yet: the rows and the edit follow all the same, without
    // making one.
    const QScopedValueRollback<bool> keeping(m_keepingItems, true);
    SaveItems();
    ApplyStyle();
    RestoreItems();
}

void TCustomComboBox::StringsAccessed()
{
    if (!m_keepingItems)
        StringsNeeded();
}

void TCustomComboBox::CreateWnd()
{
    ApplyStyle();
    RestoreItems();
}

void TCustomComboBox::DestroyWnd()
{
    if (m_droppedDown)
        hidePopup();
    SaveItems();
}

void TCustomComboBox::showPopup()
{
    if (!m_droppedDown)
        CNCommand(CBN_DROPDOWN);
    WatchPopup();
    QComboBox::showPopup();
    m_droppedDown = m_popup && m_popup->isVisible();
}

QSize TCustomComboBox::sizeHint() const
{
    m_measuredByQt = true;
    return TWidgetControl<QComboBox>::sizeHint();
}

QSize TCustomComboBox::minimumSizeHint() const
{
    m_measuredByQt = true;
    return TWidgetControl<QComboBox>::minimumSizeHint();
}

void TCustomComboBox::changeEvent(QEvent* event)
{
    // Qt's box makes its list only to hand it a new style or font, which costs
    // as much as the rest of the box. A list made later takes both from the
    // box, and a box Qt has not measured has no size of its own to forget; the
    // edit field is placed anew as after a resize.
    const bool handsOn =
        event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange;
    if (handsOn && !HasListView() && !m_measuredByQt) {
        QWidget::changeEvent(event);
        if (lineEdit()) {
            QResizeEvent resize(size(), size());
            QComboBox::resizeEvent(&resize);
        }
        return;
    }
    TWidgetControl<QComboBox>::changeEvent(event);
}

void TCustomComboBox::WatchPopup()
{
    QAbstractItemView* list = view();
    UpdateItemPainter();
    m_popup = list->window();
    // Installing again only moves the filter to the front, ahead of Qt's own.
    m_popup->installEventFilter(this);
    list->viewport()->installEventFilter(this);
}

void TCustomComboBox::EditTextEdited()
{
    // Typing arrives from Qt's own edit field: see the pick above.
    try {
        CNCommand(CBN_EDITCHANGE);
    } catch (...) {
        HandleEventError(std::current_exception());
    }
}

void TCustomComboBox::CNCommand(int code)
{
    switch (code) {
    case CBN_SELCHANGE:
        Click();
        Change();
        break;
    case CBN_EDITCHANGE:
        Change();
        break;
    case CBN_DROPDOWN:
        DropDown();
        break;
    default:
        break;
    }
}

void TCustomComboBox::Change()
{
    if (m_onChange)
        m_onChange(Self());
}

void TCustomComboBox::DropDown()
{
    if (m_onDropDown)
        m_onDropDown(Self());
}

void TCustomComboBox::DrawItem(int index, QRect rect, TOwnerDrawState state)
{
    QPainter& canvas = *m_canvas;
    const bool selected = state.testFlag(Vcl::odSelected);
    const TColor background = selected ? clHighlight : BaseColor();
    FillRect(canvas, rect, background);
    canvas.setFont(font());
    canvas.setPen(TextColorOn(selected ? clHighlightText : Font()->Color(), background));
    // Two pixels in from the left, where the native list starts its text.
    DrawText(canvas, itemText(index), rect.adjusted(2, 0, 0, 0),
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void TCustomComboBox::MeasureItem(int, int&) {}

void TCustomComboBox::PaintItem(QPainter& painter, int index, const QRect& rect,
                                TOwnerDrawState state)
{
    painter.save();
    if (index < 0 || index >= count()) {
        FillRect(painter, rect, BaseColor());
    } else {
        m_canvas = &painter;
        DrawItem(index, rect, state);
        m_canvas = nullptr;
    }
    painter.restore();
}

int TCustomComboBox::RowHeight(int index)
{
    int height = m_itemHeight;
    if (m_style == csOwnerDrawVariable)
        MeasureItem(index, height);
    return height;
}

bool TCustomComboBox::event(QEvent* e)
{
    const bool focus = e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut;
    if (focus && IsPopupFocusChange(static_cast<QFocusEvent*>(e), m_popup))
        return QComboBox::event(e);
    return TWidgetControl<QComboBox>::event(e);
}

bool TCustomComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // Handlers run from here: an error they raise is shown before it
    // unwinds through Qt's event delivery.
    try {
        const bool onPopup = m_popup && (watched == m_popup || watched == view()->viewport());
        if (onPopup && event->type() == QEvent::Hide && watched == m_popup && m_droppedDown) {
            // Every way of closing the list hides its window exactly once.
            m_droppedDown = false;
            CNCommand(CBN_CLOSEUP);
        } else if (onPopup && (event->type() == QEvent::MouseMove ||
                               event->type() == QEvent::MouseButtonRelease)) {
            // The open list holds the mouse; the box still hears of it.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            RaiseMouseEvent(*mouse,
                            mapFromGlobal(mouse->globalPosition().toPoint()) - ClientOrigin());
        }
        return TWidgetControl<QComboBox>::eventFilter(watched, event);
    } catch (...) {
        HandleEventError(std::current_exception());
        return true;
    }
}

void TCustomComboBox::paintEvent(QPaintEvent* event)
{
    if (!IsOwnerDraw()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    TOwnerDrawState state = Vcl::odComboBoxEdit;
    if (!isEnabled())
        state |= Vcl::odDisabled;
    else if (hasFocus() && !m_droppedDown)
        state |= Vcl::odSelected | Vcl::odFocused;
    PaintItem(painter, currentIndex(), field, state);
}
