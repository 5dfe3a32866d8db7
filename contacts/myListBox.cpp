#include "contacts/myListBox.h"

#include "util/privat.h"

#include <QPainter>

myListBox::myListBox(QWidget* parent) : platform::ListBox(parent, 1) {
    // The list paints its own stripes; the window never sees this event.
    onPaintCellBackground = [this](QPainter& g, int row, int column, const QSize& size) {
        return Event_PaintCellBackground(g, row, column, size);
    };
}

void myListBox::Event_Opening() {
    setDefaultRowHeight(Zeilenhoehe);
}

bool myListBox::Event_PaintCellBackground(QPainter& g, int row, int /*column*/, const QSize& size) {
    const bool gestreift = row % 2 == 0 && AlternateHighlight;
    g.fillRect(QRect(QPoint(0, 0), size), gestreift ? AlternateRowColor : PrimaryRowColor);
    return false; // the selection highlight and the text follow
}

void myListBox::Clear() {
    removeAllRows();
}

void myListBox::Zeilen_setzen(const QStringList& texte) {
    setRows(texte);
}

bool myListBox::Liste2Datei(const QString& path) {
    QByteArray bytes;
    for (int i = 0; i < rowCount(); ++i) {
        bytes += privat::String2Ansi(cellText(i, 0));
        bytes += '\n';
    }
    // Replaced whole, so a failure never leaves half a list.
    return privat::Bytes2Datei(path, bytes).ok;
}

void myListBox::Datei2Liste(const QString& path) {
    if (!privat::Dateitest(path)) return;
    // Line ends as the data files have them: CR LF, LF or a lone CR.
    Zeilen_setzen(privat::Zeilen(privat::Ansi2String(privat::BinDatei2String(path))));
}

void myListBox::Add(const QString& text) {
    if (!EintragVorhanden(text)) addRow(text);
}

bool myListBox::EintragVorhanden(const QString& text) const {
    for (int i = 0; i < rowCount(); ++i)
        if (cellText(i, 0) == text) return true;
    return false;
}
