// The demo's main form: its components come from the form description
// Unit1D.dfm; this class holds the handlers that tie them together.
#pragma once

#include "form.h"

#include <QString>

class TForm1 : public TForm {
    Q_OBJECT
public:
    // Reads the compiled-in description.
    explicit TForm1(QWidget* parent = nullptr);
    // Reads the given description instead; throws EFormReadError if it is broken.
    explicit TForm1(const QString& description, QWidget* parent = nullptr);

public slots:
    // The About page's links: open the address, then mark the link visited.
    void Label11Click(QObject* Sender);
    void Label12Click(QObject* Sender);

private:
    void OpenLink(const QString& controlName, const QString& scheme);
};

// The compiled-in description of TForm1.
QString Form1Description();
