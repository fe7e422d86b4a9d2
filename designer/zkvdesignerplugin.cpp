/*
 * Offers the controls to Qt Designer from one table. The collection makes a wrapper for each row,
 * and the wrapper answers Designer's questions from its copy of that row, painting its icon in
 * code. Real controls are made by class name through ClassRegistry, both for the form and for the
 * throwaway instance that domXml measures. The first initialize call with an editor also registers
 * the property sheet factory, through which Designer then reads and writes the controls'
 * properties.
 */
#include "zkvdesignerplugin.h"

#include "zkvpropertysheet.h"

#include "component.h"
#include "control.h"
#include "registry.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>
#include <QtPlugin>
#include <algorithm>
#include <iterator>
#include <memory>

namespace {

using TPictogram = TZKVDesignerWidget::TPictogram;

// The order here is the order in which the collection lists its widgets. The class name does three
// jobs: it is the key given to ClassRegistry, the class in the XML, and, less its first letter,
// the stem of the object name. The last field tells Designer whether other widgets may be dropped
// inside.
const TZKVDesignerWidget::TEntry kEntries[] = {
    {"TZKVEdit", "zkvedit.h", "Flat edit", TPictogram::Edit, false},
    {"TZKVEditB", "zkveditb.h", "Flat edit with a button", TPictogram::Edit, false},
    {"TZKVMemo", "zkvmemo.h", "Flat memo", TPictogram::Memo, false},
    {"TZKVSpinEdit", "zkvspinedit.h", "Flat spin edit for integers", TPictogram::Spin, false},
    {"TZKVSpinFloatEdit", "zkvspinedit.h", "Flat spin edit for decimals", TPictogram::Spin, false},
    {"TZKVEditDate", "zkveditdate.h", "Flat date edit with a calendar pop-up", TPictogram::Date,
     false},
    {"TZKVCheckBox", "zkvcheckbox.h", "Flat check box", TPictogram::Check, false},
    {"TZKVCheckButton", "zkvradiobutton.h", "Flat check button", TPictogram::Check, false},
    {"TZKVRadioButton", "zkvradiobutton.h", "Flat radio button", TPictogram::Radio, false},
    {"TZKVRadioGroup", "zkvradiogroup.h", "Flat group of radio buttons", TPictogram::Group, false},
    {"TZKVGroupBox", "zkvgroupbox.h", "Flat group box", TPictogram::Group, true},
    {"TZKVLabel", "zkvlabel.h", "Label with a flat look", TPictogram::Label, false},
    {"TZKVComboBox", "zkvcombobox.h", "Flat combo box", TPictogram::Combo, false},
    {"TZKVFindComboBox", "zkvfindcombobox.h", "Auto-completing flat combo box", TPictogram::Combo,
     false},
    {"TZKVColorComboBox", "zkvcolorcombobox.h", "Flat colour picker", TPictogram::Swatch, false},
    {"TZKVColorListBox", "zkvcolorlistbox.h", "Flat colour list", TPictogram::Swatch, false},
    {"TZKVFontComboBox", "zkvfontcombobox.h", "Flat font family picker", TPictogram::Combo, false},
    {"TZKVFontSizeBox", "zkvfontcombobox.h", "Flat font size picker", TPictogram::Combo, false},
    {"TZKVDriveComboBox", "zkvdrivecombobox.h", "Flat drive picker", TPictogram::Combo, false},
    {"TZKVDirListBox", "zkvdirlistbox.h", "Flat folder list", TPictogram::List, false},
    {"TZKVCustomListBox", "zkvlistbox.h", "Flat list box", TPictogram::List, false},
    {"TZKVImageBox", "zkvimagebox.h", "Flat combo box of images", TPictogram::Combo, false},
    {"TZKVBandBox", "zkvbandbox.h", "Flat combo box of image bands", TPictogram::Combo, false},
    {"TZKVImageList", "zkvimagelist.h", "Flat list of images", TPictogram::List, false},
    {"TZKVBandList", "zkvbandlist.h", "Flat list of image bands", TPictogram::List, false},
    {"TZKVImageCheckList", "zkvimagechecklist.h", "Flat check list of images", TPictogram::List,
     false},
    {"TLabel", "label.h", "Label", TPictogram::Label, false},
    {"TPanel", "panel.h", "Panel", TPictogram::Panel, true},
    {"TSpeedButton", "speedbutton.h", "Speed button", TPictogram::Button, false},
    {"TBevel", "shapes.h", "Bevel", TPictogram::Shape, false},
    {"TShape", "shapes.h", "Shape", TPictogram::Shape, false},
};

// The controls whose caption is what the user reads them by. Edits and lists
// publish a Caption too, which they do not show; a speed button shows its glyph.
const char* const kCaptionedOnDrop[] = {"TZKVCheckBox", "TZKVCheckButton", "TZKVRadioButton",
                                        "TZKVLabel",    "TZKVGroupBox",    "TZKVRadioGroup",
                                        "TLabel",       "TPanel"};

const QColor kEdge(0x80, 0x80, 0x80);
const QColor kFace(Qt::white);
const QColor kAccent(0x31, 0x6a, 0xc5);
const QColor kText(0x40, 0x40, 0x40);

// Leaves its pen and brush set on the painter, which the Spin pictogram uses for its divider.
// Callers pass edges at half coordinates, the centres of pixels, so that the one-pixel outline
// falls on whole pixels.
void Box(QPainter& p, const QRectF& r, const QColor& fill = kFace)
{
    p.setPen(QPen(kEdge, 1));
    p.setBrush(fill);
    p.drawRect(r);
}

// Stands for text with plain strokes, `step` apart: 4 lines from 6.5 with a step of 4 lie at 6.5,
// 10.5, 14.5 and 18.5. For a single line the step has no effect, so callers pass 0. The text pen
// stays set afterwards.
void TextLines(QPainter& p, qreal left, qreal right, qreal top, int lines, qreal step)
{
    p.setPen(QPen(kText, 1));
    for (int i = 0; i < lines; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(right, top + i * step));
}

// A triangle 6 wide and 3 high about the centre of `r`, whatever the size of `r`. For the button
// area of a combo box, centred on (19, 12), its corners are (16, 10.5), (22, 10.5) and (19, 13.5).
// fillPath leaves the painter's pen and brush alone.
void DownArrow(QPainter& p, const QRectF& r)
{
    QPainterPath arrow;
    const QPointF c = r.center();
    arrow.moveTo(c.x() - 3, c.y() - 1.5);
    arrow.lineTo(c.x() + 3, c.y() - 1.5);
    arrow.lineTo(c.x(), c.y() + 1.5);
    arrow.closeSubpath();
    p.fillPath(arrow, kText);
}

// Drawn rather than shipped as files: a pictogram per kind of control, in the
// pack's flat colours, sharp at 24 pixels.
void DrawPictogram(QPainter& p, TPictogram kind)
{
    // The frame shared by the single-line controls, in a 24 by 24 space: it spans 1.5 to 22.5
    // across and 6.5 to 17.5 down, so its middle line is at 12.
    const QRectF field(1.5, 6.5, 21, 11);
    // There is no default case: a new kind leaves the icon blank until it is given one here. Cases
    // may leave pens, fonts and antialiasing changed, as icon() uses a fresh painter for each
    // picture.
    switch (kind) {
    case TPictogram::Edit:
        Box(p, field);
        p.setPen(QPen(kAccent, 1));
        p.drawLine(QPointF(5.5, 9), QPointF(5.5, 15));
        break;
    case TPictogram::Memo:
        Box(p, QRectF(2.5, 2.5, 19, 19));
        TextLines(p, 5, 19, 6.5, 4, 4);
        break;
    case TPictogram::Spin:
        Box(p, field);
        Box(p, QRectF(15.5, 6.5, 7, 11), QColor(0xe0, 0xe0, 0xe0));
        // Drawn with the edge pen that Box has just set, so it has to come before TextLines
        // changes the pen.
        p.drawLine(QPointF(15.5, 12), QPointF(22.5, 12));
        TextLines(p, 4, 11, 12, 1, 0);
        break;
    case TPictogram::Date:
        Box(p, QRectF(2.5, 3.5, 19, 17));
        p.fillRect(QRectF(3, 4, 18, 4), kAccent);
        // Twelve day marks, at 5, 9, 13 and 17 across and 10, 13.5 and 17 down; the last ends at
        // 19, inside the frame.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                p.fillRect(QRectF(5 + col * 4, 10 + row * 3.5, 2, 2), kText);
        break;
    case TPictogram::Button:
        Box(p, QRectF(2.5, 5.5, 19, 13), QColor(0xe8, 0xe8, 0xe8));
        p.fillRect(QRectF(8, 10, 8, 4), kAccent);
        break;
    case TPictogram::Check:
        Box(p, QRectF(4.5, 4.5, 15, 15));
        p.setPen(QPen(kAccent, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(7.5, 12), QPointF(10.5, 15.5), QPointF(16.5, 8)}));
        break;
    case TPictogram::Radio:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kEdge, 1.2));
        p.setBrush(kFace);
        p.drawEllipse(QPointF(12, 12), 8, 8);
        // Without this the inner dot would get the grey outline of the outer ring.
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
        break;
    case TPictogram::Combo:
        Box(p, field);
        DownArrow(p, QRectF(15.5, 6.5, 7, 11));
        TextLines(p, 4, 12, 12, 1, 0);
        break;
    case TPictogram::Swatch:
        Box(p, field);
        p.fillRect(QRectF(3.5, 8.5, 9, 7), QColor(0xd0, 0x30, 0x30));
        DownArrow(p, QRectF(15.5, 6.5, 7, 11));
        break;
    case TPictogram::List:
        Box(p, QRectF(2.5, 2.5, 19, 19));
        // The bar stands for the selected row, from 7.5 to 11.5; the text lines at 5, 14.5 and
        // 18.5 keep clear of it.
        p.fillRect(QRectF(3, 7.5, 18, 4), kAccent);
        TextLines(p, 5, 18, 5, 1, 0);
        TextLines(p, 5, 18, 14.5, 2, 4);
        break;
    case TPictogram::Group:
        p.setPen(QPen(kEdge, 1));
        // An open line that runs round the box from 6 to 14 on the top edge, leaving a gap there.
        // The caption stroke from 7 to 12 sits in that gap.
        p.drawPolyline(QPolygonF({QPointF(6, 6.5), QPointF(2.5, 6.5), QPointF(2.5, 21.5),
                                  QPointF(21.5, 21.5), QPointF(21.5, 6.5), QPointF(14, 6.5)}));
        TextLines(p, 7, 12, 6.5, 1, 0);
        TextLines(p, 6, 17, 12.5, 2, 4);
        break;
    case TPictogram::Panel:
        Box(p, QRectF(2.5, 4.5, 19, 15), QColor(0xe8, 0xe8, 0xe8));
        break;
    case TPictogram::Label: {
        QFont font = p.font();
        font.setPixelSize(16);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kText);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case TPictogram::Shape:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kEdge, 1));
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(3.5, 5.5, 17, 13));
        break;
    }
}

} // namespace

// The row is copied, but its strings are still pointers, so they must outlive the wrapper; those
// of kEntries are literals.
TZKVDesignerWidget::TZKVDesignerWidget(const TEntry& entry, QObject* parent)
    : QObject(parent)
    , m_entry(entry)
{
}

QString TZKVDesignerWidget::name() const
{
    return QLatin1String(m_entry.className);
}

QString TZKVDesignerWidget::group() const
{
    // One name for all the controls puts them in a single category of the widget box.
    return QStringLiteral("ZKVCtrl");
}

QString TZKVDesignerWidget::toolTip() const
{
    return QLatin1String(m_entry.toolTip);
}

QString TZKVDesignerWidget::whatsThis() const
{
    return toolTip();
}

// The headers are installed flat into include/ZKVCtrl.
QString TZKVDesignerWidget::includeFile() const
{
    return QStringLiteral("ZKVCtrl/") + QLatin1String(m_entry.header);
}

QIcon TZKVDesignerWidget::icon() const
{
    QPixmap picture(24, 24);
    // A new pixmap has undefined contents, and the pictograms do not cover all of it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    DrawPictogram(painter, m_entry.pictogram);
    // The painter has to let go of the pixmap before the icon takes its copy.
    painter.end();
    return QIcon(picture);
}

bool TZKVDesignerWidget::isContainer() const
{
    return m_entry.container;
}

QWidget* TZKVDesignerWidget::createWidget(QWidget* parent)
{
    // Designer gets null when the registry makes nothing or makes an object that is not a widget.
    // Such an object is deleted here, since nobody else would receive it; deleting null does
    // nothing.
    QObject* object = ClassRegistry::Create(name(), parent, nullptr);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        delete object;
        return nullptr;
    }
    // The controls' design-time branches: no pop-ups, hints or live file-system
    // queries while a form is being edited.
    if (TComponent* component = TComponent::From(widget))
        component->SetDesigning(true);
    return widget;
}

bool TZKVDesignerWidget::isInitialized() const
{
    return m_initialized;
}

// Every widget of the collection is initialised with the same editor; the
// property sheets are registered once per editor.
void TZKVDesignerWidget::initialize(QDesignerFormEditorInterface* core)
{
    m_initialized = true;
    // The factory is created as a child of the manager, and that is how findChild recognises an
    // editor already served: the first widget registers it and the others return here. Without a
    // core or a manager the widget still counts as initialised, but no factory is registered.
    QExtensionManager* manager = core ? core->extensionManager() : nullptr;
    if (!manager || manager->findChild<TZKVPropertySheetFactory*>())
        return;
    manager->registerExtensions(new TZKVPropertySheetFactory(manager, manager),
                                Q_TYPEID(QDesignerPropertySheetExtension));
}

// The default geometry is the control's own default size, read from a
// throwaway instance so that it can never disagree with the constructor. A
// control with a caption is dropped with its name as caption, as Designer
// drops Qt's check boxes and labels with their text, so that it is never an
// invisible empty caption.
QString TZKVDesignerWidget::domXml() const
{
    // Built on the first call and kept, so that later calls need not create another control.
    if (!m_domXml.isEmpty())
        return m_domXml;
    // Stays in force when the registry cannot make the class or what it makes is not a widget.
    QSize size(100, 25);
    // Created without a parent, so the unique_ptr is its sole owner and deletes it on return.
    std::unique_ptr<QObject> probe(ClassRegistry::Create(name(), nullptr, nullptr));
    if (auto* widget = qobject_cast<QWidget*>(probe.get()))
        size = widget->size();
    const bool hasCaption = std::find_if(std::begin(kCaptionedOnDrop), std::end(kCaptionedOnDrop),
                                         [this](const char* className) {
                                             return name() == QLatin1String(className);
                                         }) != std::end(kCaptionedOnDrop);
    // Drops the leading T and adds a 1: TZKVEdit becomes ZKVEdit1 and TLabel becomes Label1.
    const QString objectName = name().mid(1) + QLatin1Char('1');
    // With stdset at 0, the code that uic generates sets Caption through setProperty instead of
    // calling a setter named after it.
    const QString captionXml = hasCaption
                                   ? QStringLiteral("  <property name=\"Caption\" stdset=\"0\">\n"
                                                    "   <string>%1</string>\n"
                                                    "  </property>\n")
                                         .arg(objectName)
                                   : QString();
    // The first arg call fills %1 and %2 together; each later one fills the lowest number left, so
    // width, height and caption must keep this order. An empty caption simply removes %5.
    m_domXml =
        QStringLiteral("<ui language=\"c++\">\n"
                       " <widget class=\"%1\" name=\"%2\">\n"
                       "  <property name=\"geometry\">\n"
                       "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
                       "  </property>\n"
                       "%5"
                       " </widget>\n"
                       "</ui>\n")
            .arg(name(), objectName)
            .arg(size.width())
            .arg(size.height())
            .arg(captionXml);
    return m_domXml;
}

TZKVDesignerCollection::TZKVDesignerCollection(QObject* parent)
    : QObject(parent)
{
    // Each wrapper is a child of the collection, which deletes it; the list merely points to them.
    for (const auto& entry : kEntries)
        m_widgets.append(new TZKVDesignerWidget(entry, this));
}

QList<QDesignerCustomWidgetInterface*> TZKVDesignerCollection::customWidgets() const
{
    // The caller gets a copy of the list, but the widgets in it live only as long as the
    // collection.
    return m_widgets;
}
