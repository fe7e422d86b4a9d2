// The class library's font object: a name, a height in pixels (negative for the
// character height, as forms store it), a colour and a style, with a change
// notification. Families of the classic desktop map to installed families with
// the same metrics.
#pragma once

#include "colors.h"
#include "vcl.h"

#include <QFont>
#include <QObject>

// The tallest font, in pixels, a font's Height can ask for.
constexpr int kMaxFontHeight = 1000;

class TFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(Vcl::TFontCharset Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(Vcl::TFontPitch Pitch READ Pitch WRITE SetPitch)
    Q_PROPERTY(int Size READ Size WRITE SetSize STORED false)
    Q_PROPERTY(Vcl::TFontStyles Style READ Style WRITE SetStyle)

public:
    explicit TFont(QObject* parent = nullptr);

    Vcl::TFontCharset Charset() const { return m_charset; }
    void SetCharset(Vcl::TFontCharset value);
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    // Pixels, negative for the character height and positive for the cell
    // height; kept within -kMaxFontHeight..kMaxFontHeight.
    int Height() const { return m_height; }
    void SetHeight(int value);
    QString Name() const { return m_name; }
    void SetName(const QString& value);
    Vcl::TFontPitch Pitch() const { return m_pitch; }
    void SetPitch(Vcl::TFontPitch value);
    // Points at 96 dots per inch, derived from Height.
    int Size() const;
    void SetSize(int value);
    Vcl::TFontStyles Style() const { return m_style; }
    void SetStyle(Vcl::TFontStyles value);

    // Copies every attribute; one change notification if anything differed.
    void Assign(const TFont& other);
    bool SameAs(const TFont& other) const;

    // The installed font drawn for this one.
    QFont ToQFont() const;

signals:
    void Changed();

private:
    void Change();

    Vcl::TFontCharset m_charset = Vcl::DEFAULT_CHARSET;
    TColor m_color = clWindowText;
    int m_height = -11;
    QString m_name = QStringLiteral("MS Sans Serif");
    Vcl::TFontPitch m_pitch = Vcl::fpDefault;
    Vcl::TFontStyles m_style;
};

// The installed family that stands in for a family of the classic desktop.
QString SubstituteFamily(const QString& family);
// The text metric height (ascent + descent) of a font, as tmHeight reports it.
int TextHeight(const QFont& font);
int TextHeight(const TFont& font);
