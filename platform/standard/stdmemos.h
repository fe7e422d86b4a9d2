// The class library's multi-line edits in the classic look: TMemo, lines of
// plain text; TRichEdit, which here shows the text of its lines (a rich text
// document a description stores is shown as its plain text).
#pragma once

#include "custommemo.h"

/// A multi-line edit.
class TMemo : public TCustomMemo {
    Q_OBJECT
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(bool OEMConvert READ OEMConvert WRITE SetOEMConvert)

public:
    explicit TMemo(QWidget* parent = nullptr);

    // Stored: Qt's edit keeps the selection visible in the colour of an
    // inactive window either way.
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool value) { m_hideSelection = value; }
    // Stored: there is no OEM code page here.
    bool OEMConvert() const { return m_oemConvert; }
    void SetOEMConvert(bool value) { m_oemConvert = value; }

protected:
    // Without WantReturns, Return (without Ctrl) is the form's: its default
    // button's, before Qt's edit claims the key.
    bool event(QEvent* e) override;

private:
    bool m_hideSelection = true;
    bool m_oemConvert = false;
};

/// A multi-line edit of rich text, shown as its plain text.
class TRichEdit : public TMemo {
    Q_OBJECT
    Q_PROPERTY(bool PlainText READ PlainText WRITE SetPlainText)
    Q_PROPERTY(bool HideScrollBars READ HideScrollBars WRITE SetHideScrollBars)
    Q_PROPERTY(int Zoom READ Zoom WRITE SetZoom)

public:
    explicit TRichEdit(QWidget* parent = nullptr);

    // Whether the lines are read as plain text even when they hold a rich
    // text document.
    bool PlainText() const { return m_plainText; }
    void SetPlainText(bool value) { m_plainText = value; }
    // Stored: the scroll bars follow ScrollBars.
    bool HideScrollBars() const { return m_hideScrollBars; }
    void SetHideScrollBars(bool value) { m_hideScrollBars = value; }
    // Per cent, 10 to 500; stored: the text is drawn in the control's font.
    int Zoom() const { return m_zoom; }
    void SetZoom(int value);

    // A description's lines that hold a rich text document ("{\rtf") show as
    // the document's text.
    void Loaded() override;

    // The text of a rich text document: paragraphs and line breaks as line
    // breaks, tabs, special and Unicode characters as themselves; formatting,
    // font and colour tables, pictures and hidden destinations left out.
    static QString RtfToPlainText(const QString& rtf);

private:
    bool m_plainText = false;
    bool m_hideScrollBars = true;
    int m_zoom = 100;
};
