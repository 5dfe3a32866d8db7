#pragma once
// List box with two alternating row colours (the empty area below the last row included), a row
// height applied when it opens, and a few list-file helpers. The contact list is one.
//   AlternateHighlight   stripes on: even rows (0, 2, ...) get AlternateRowColor
//   PrimaryRowColor      all other rows
//   Zeilenhoehe          default row height given to the list when it opens (16 unless set)
//   Liste2Datei/Datei2Liste   column 0, one row per line, Windows-1252

#include "platform/ListBox.h"

#include <QColor>

class myListBox : public platform::ListBox {
    Q_OBJECT
public:
    explicit myListBox(QWidget* parent = nullptr);

    QColor AlternateRowColor = QColor(0, 0, 0);
    QColor PrimaryRowColor = QColor(0, 0, 0);
    bool AlternateHighlight = false;
    int Zeilenhoehe = 16;

    void Event_Opening() override;
    bool Event_PaintCellBackground(QPainter& g, int row, int column, const QSize& size);

    void Clear();
    /// Replaces all rows by one row per text, in one step (the contact list holds thousands).
    void Zeilen_setzen(const QStringList& texte);
    /// Replaces the file with column 0 of every row; false when the old file is still in place.
    [[nodiscard]] bool Liste2Datei(const QString& path);
    /// When the file exists, replaces all rows by its lines.
    void Datei2Liste(const QString& path);
    void Add(const QString& text);
    [[nodiscard]] bool EintragVorhanden(const QString& text) const;
};
