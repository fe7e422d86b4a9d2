#include "unit1d.h"

#include "formatsettings.h"
#include "formreader.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

QString Form1Description()
{
    QFile file(QStringLiteral(":/Unit1D/Unit1D.dfm"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

TForm1::TForm1(QWidget* parent)
    : TForm1(Form1Description(), parent)
{
}

TForm1::TForm1(const QString& description, QWidget* parent)
    : TForm(parent)
{
    ReadForm(this, description);
}

int TForm1::ItemIndexOf(const char* component) const
{
    const QObject* object = findChild<QObject*>(QLatin1String(component));
    return object ? object->property("ItemIndex").toInt() : -1;
}

void TForm1::SetByIndex(const char* target, const char* property, int index,
                        std::initializer_list<const char*> values)
{
    QObject* object = findChild<QObject*>(QLatin1String(target));
    if (!object || index < 0 || index >= int(values.size()))
        return;
    object->setProperty(property, QString::fromLatin1(values.begin()[index]));
}

void TForm1::ZKVRadioGroup1Click(QObject*)
{
    SetByIndex("ZKVSpinFloatEdit1", "FloatFormat", ItemIndexOf("ZKVRadioGroup1"),
               {"ffNumber", "ffCurrency", "ffExponent", "ffFixed", "ffGeneral"});
}

void TForm1::ZKVRadioGroup2Click(QObject*)
{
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
    if (picker && memo)
        memo->Font()->SetColor(TColor(picker->property("Value").toInt()));
}

void TForm1::CopyColour(const char* picker, const char* target, const char* property)
{
    const QObject* from = findChild<QObject*>(QLatin1String(picker));
    QObject* to = findChild<QObject*>(QLatin1String(target));
    if (from && to)
        to->setProperty(property, from->property("Value"));
}

void TForm1::OpenLink(const QString& controlName, const QString& scheme)
{
    TControl* link = TControl::FromWidget(findChild<QWidget*>(controlName));
    if (!link)
        return;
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
