#include "zkvfontcombobox.h"

#include "application.h"
#include "canvas.h"
#include "exceptions.h"
#include "font.h"
#include "fontdatabase.h"
#include "form.h"
#include "formatsettings.h"
#include "registry.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <array>

ZKV_REGISTER_CLASS(TZKVFontSizeBox)
ZKV_REGISTER_CLASS(TZKVFontComboBox)

namespace {

// The sizes offered for a scalable family.
constexpr std::array<int, 16> kStandardSizes = {8,  9,  10, 11, 12, 14, 16, 18,
                                                20, 22, 24, 26, 28, 36, 48, 72};

constexpr int kMarkSize = 12;
// The list's text starts past the symbol column, marked or not.
constexpr int kTextIndent = 16;

struct Segment {
    QPoint from;
    QPoint to;
};

// One "T" of the symbol, relative to its top-left corner: a bar with serifs
// down at both ends, a stem two pixels wide and a foot.
constexpr std::array<Segment, 8> kLetterT = {{
    {{0, 0}, {7, 0}},
    {{7, 0}, {7, 3}},
    {{0, 0}, {0, 3}},
    {{1, 0}, {1, 1}},
    {{6, 0}, {6, 1}},
    {{3, 0}, {3, 8}},
    {{4, 0}, {4, 8}},
    {{1, 8}, {6, 8}},
}};

// A pen line covers its first point and stops short of its last one.
void DrawLine(QImage& image, QPoint from, QPoint to, QRgb color)
{
    const QPoint d = to - from;
    const QPoint step((d.x() > 0) - (d.x() < 0), (d.y() > 0) - (d.y() < 0));
    const int length = qMax(qAbs(d.x()), qAbs(d.y()));
    QPoint p = from;
    for (int i = 0; i < length; ++i, p += step)
        if (image.rect().contains(p))
            image.setPixel(p, color);
}

void DrawLetterT(QImage& image, QPoint offset, TColor color)
{
    const QRgb rgb = ToQColor(color).rgb();
    for (const Segment& s : kLetterT)
        DrawLine(image, s.from + offset, s.to + offset, rgb);
}

// Every form on the screen: the forms the application holds are its
// top-level windows.
QList<QPointer<TForm>> ApplicationForms()
{
    QList<QPointer<TForm>> forms;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm*>(w))
            forms << form;
    return forms;
}

bool IsSymbol(const QString& name)
{
    return name == QLatin1String("Symbol");
}

} // namespace

// ---------------------------------------------------------------------------

TZKVFontSizeBox::TZKVFontSizeBox(QWidget* parent)
    : TZKVCustomComboBox(parent)
{
    SetText(QString::number(Font()->Size()));
    SetParentFont(false);
    SetWidth(41);
}

void TZKVFontSizeBox::SetFontName(const QString& name)
{
    m_fontName = name;
    FillSizes();
}

void TZKVFontSizeBox::FillSizes()
{
    const QString text = Text();
    TStringsUpdate update(Items());
    Items()->Clear();
    // Emptying the list leaves the edit alone; only a failed selection clears it.
    if (Text() != text)
        setEditText(text);
    if (m_fontName.isEmpty())
        return;
    // A family the screen lacks, such as one of the classic desktop's, lists
    // the sizes of the family drawn in its place.
    QString family = m_fontName;
    if (!FontDatabase::ScreenFamilies().contains(family, Qt::CaseInsensitive))
        family = SubstituteFamily(family);
    if (FontDatabase::IsScalable(family)) {
        for (int size : kStandardSizes)
            Items()->Add(QString::number(size));
    } else {
        AddSizes(FontDatabase::PointSizes(family));
    }
    SelectText(text);
    if (OnClick())
        OnClick()(Self());
}

void TZKVFontSizeBox::AddSizes(const QList<int>& sizes)
{
    for (int size : sizes) {
        const QString entry = QString::number(size);
        int i = 0;
        while (i < count() && itemText(i).toInt() < size)
            ++i;
        if (i < count()) {
            if (itemText(i).toInt() != size)
                Items()->Insert(i, entry);
        } else if (IsSymbol(m_fontName)) {
            // A larger size of "Symbol" replaces the whole list.
            Items()->Clear();
            Items()->Add(entry);
        } else {
            Items()->Add(entry);
        }
    }
}

void TZKVFontSizeBox::SelectText(const QString& text)
{
    const int index = Items()->IndexOf(text);
    setCurrentIndex(index);
    if (index < 0)
        setEditText(QString());
}

void TZKVFontSizeBox::CNCommand(int code)
{
    try {
        TZKVCustomComboBox::CNCommand(code);
    } catch (const std::exception& error) {
        // A pick comes through Qt's signal, which no exception may cross: a
        // size that is no number goes to the error box from here.
        if (TApplication* app = Application())
            app->HandleException(error);
    }
}

void TZKVFontSizeBox::Click()
{
    if (OnClick())
        OnClick()(Self());
    if (m_updateAllForms) {
        SetParentFont(false);
        const int size = StrToInt(FontSize());
        for (const QPointer<TForm>& form : ApplicationForms())
            if (form)
                form->Font()->SetSize(size);
    }
    TZKVCustomComboBox::Click();
}

void TZKVFontSizeBox::DropDown()
{
    TZKVCustomComboBox::DropDown();
    if (IsSymbol(m_fontName) && count() > 0 && itemText(0) != QLatin1String("8"))
        Items()->Delete(0);
}

// ---------------------------------------------------------------------------

TZKVFontComboBox::TZKVFontComboBox(QWidget* parent)
    : TZKVCustomComboBox(parent, scOwnerDrawFixed)
    , m_trueTypeBitmap(kMarkSize, kMarkSize, QImage::Format_RGB32)
{
    FitItemHeight();
    m_trueTypeBitmap.fill(Qt::white);
    m_value = Font()->Name();
    SetParentFont(false);
}

void TZKVFontComboBox::SetFontSizeBox(TZKVFontSizeBox* value)
{
    if (m_fontSizeBox && m_fontSizeBox != value)
        RemoveFreeNotification(m_fontSizeBox);
    m_fontSizeBox = value;
    if (m_fontSizeBox) {
        FreeNotification(m_fontSizeBox);
        m_fontSizeBox->SetFontName(m_value);
    }
}

void TZKVFontComboBox::SetValue(const QString& value)
{
    if (value != m_value)
        m_value = value;
    // Asking for the selection creates the window, and with it the entries.
    HandleNeeded();
    SelectValue();
}

void TZKVFontComboBox::SetColorT(int index, TColor value)
{
    TColor& color = index == 1 ? m_colorUpT : m_colorDownT;
    if (value != color)
        color = value;
}

void TZKVFontComboBox::SetUseItemFont(bool value)
{
    m_useItemFont = value;
    Repaint();
}

void TZKVFontComboBox::PaintTrueTypeBitmap(TColor background)
{
    m_trueTypeBitmap.fill(ToQColor(background));
    DrawLetterT(m_trueTypeBitmap, QPoint(0, 0), m_colorUpT);
    DrawLetterT(m_trueTypeBitmap, QPoint(4, 3), m_colorDownT);
}

void TZKVFontComboBox::Notification(TComponent* component, Vcl::TOperation operation)
{
    TZKVCustomComboBox::Notification(component, operation);
    if (operation == Vcl::opRemove && m_fontSizeBox &&
        component == static_cast<TComponent*>(m_fontSizeBox))
        m_fontSizeBox = nullptr;
}

void TZKVFontComboBox::CreateWnd()
{
    TZKVCustomComboBox::CreateWnd();
    FillFamilies();
    SelectValue();
}

void TZKVFontComboBox::FillFamilies()
{
    TStringsUpdate update(Items());
    Items()->Clear();
    for (const QString& family : FontDatabase::ScreenFamilies())
        Items()->Add(family);
}

void TZKVFontComboBox::SelectValue()
{
    int index = Items()->IndexOf(m_value);
    // A family of the classic desktop that the screen lacks ("MS Sans Serif")
    // is drawn in its stand-in, as the size box lists that one's sizes: the
    // field shows the family the text is drawn with. Value keeps the name.
    if (index < 0)
        index = Items()->IndexOf(SubstituteFamily(m_value));
    setCurrentIndex(index);
}

void TZKVFontComboBox::FitItemHeight()
{
    SetItemHeight(TextHeight(*Font()) + 2);
}

void TZKVFontComboBox::DrawItem(int index, QRect rect, TOwnerDrawState state)
{
    QPainter& canvas = *Canvas();
    const QString family = itemText(index);
    const bool selected = state.testFlag(Vcl::odSelected);
    // The closed box's own field shows the family alone, without the symbol column.
    const bool field = state.testFlag(Vcl::odComboBoxEdit);
    const TColor background = selected ? clHighlight : BaseColor();
    QFont font = this->font();
    if (m_useItemFont)
        font.setFamilies({family});
    canvas.setFont(font);
    FillRect(canvas, rect, background);
    if (!field && FontDatabase::IsScalable(family))
        DrawTrueTypeMark(canvas, rect, background);
    const bool greyed = !Enabled() && !IsDesigning();
    canvas.setPen(greyed ? ToQColor(clBtnShadow)
                         : TextColorOn(selected ? clHighlightText : Font()->Color(), background));
    DrawEntryText(canvas, rect, family, field);
}

void TZKVFontComboBox::DrawTrueTypeMark(QPainter& canvas, QRect rect, TColor background)
{
    PaintTrueTypeBitmap(background);
    DrawPicture(canvas, QPoint(rect.left() + 2, rect.top() + (ItemHeight() - kMarkSize) / 2),
                m_trueTypeBitmap);
}

void TZKVFontComboBox::DrawEntryText(QPainter& canvas, QRect rect, const QString& text, bool field)
{
    const int left = field ? rect.left() : rect.left() + kTextIndent;
    DrawText(canvas, text, QRect(left, rect.top(), qMax(0, rect.right() - left + 1), rect.height()),
             DT_SINGLELINE | DT_NOPREFIX);
}

void TZKVFontComboBox::Click()
{
    if (OnClick())
        OnClick()(Self());
    m_value = Text();
    if (m_updateAllForms) {
        // The box keeps its own font while every form takes the family.
        SetParentFont(false);
        for (const QPointer<TForm>& form : ApplicationForms())
            if (form)
                form->Font()->SetName(m_value);
    }
    TZKVCustomComboBox::Click();
    if (m_fontSizeBox)
        m_fontSizeBox->SetFontName(m_value);
}

void TZKVFontComboBox::CMFontChanged()
{
    TZKVCustomComboBox::CMFontChanged();
    FitItemHeight();
    RecreateWnd();
}
