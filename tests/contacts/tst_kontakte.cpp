// The address book's pure rules: row text, check, duplicate test, search, order and map request.

#include "contacts/Kontakte.h"

#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

namespace {
// Builds the nine fields of a record in their order: company, first name, surname, postcode, town,
// street, then three fields left empty. The check rows put a phone number in the seventh.
QStringList neun(const QString& firma, const QString& vorname, const QString& nachname,
                 const QString& plz = {}, const QString& ort = {}, const QString& strasse = {}) {
    return {firma, vorname, nachname, plz, ort, strasse, {}, {}, {}};
}
// Joins such fields with Datensatz into one comma line, leaving postcode and street empty; only
// the town may be given.
QString satz(const QString& firma, const QString& vorname, const QString& nachname, const QString& ort = {}) {
    return Kontakte::Datensatz(neun(firma, vorname, nachname, {}, ort));
}
} // namespace

class TestKontakte : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Kontakte::reset(); }

    // Zeilentext trims company, first name and surname, then joins them with single blanks,
    // dropping the company when it is empty after trimming. Traced: "ACME,,Berg" gives "ACME" + "
    // " + "" + " " + "Berg" = "ACME  Berg", and ",,Berg" gives "" + " " + "Berg" = " Berg". A line
    // without commas counts its missing fields as empty.
    void rowText_data() {
        // clang-format off
        QTest::addColumn<QString>("datensatz");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("company, no first name") << "ACME,,Berg,,,,,," << "ACME  Berg";
        QTest::newRow("no company") << ",Anna,Berg,,,,,," << "Anna Berg";
        QTest::newRow("surname only") << ",,Berg,,,,,," << " Berg";
        QTest::newRow("company with blanks") << "  ACME ,Anna, Berg ,,,,,," << "ACME Anna Berg";
        QTest::newRow("blank company counts as none") << "   ,Anna,Berg,,,,,," << "Anna Berg";
        QTest::newRow("short line") << "ACME" << "ACME  ";
        QTest::newRow("empty line") << "" << " ";
        // clang-format on
    }
    void rowText() {
        QFETCH(QString, datensatz);
        QFETCH(QString, zeile);
        QCOMPARE(Kontakte::Zeilentext(datensatz), zeile);
    }

    // Felder always returns nine fields: a line of eight is padded with one empty field, a line of
    // ten is cut after the ninth, and blanks around a value stay, unlike in Zeilentext. Feld
    // counts from 1, so field 3 of "a,b,c" is "c" and field 4 is a null string.
    void fieldsOfShortAndLongRecords() {
        QCOMPARE(Kontakte::Felder("a,b,c,d,e,f,g,h"),
                 (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", ""}));
        QCOMPARE(Kontakte::Felder("a,b,c,d,e,f,g,h,i,j"),
                 (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
        QCOMPARE(Kontakte::Felder(" a , b"), (QStringList{" a ", " b", "", "", "", "", "", "", ""}));
        QCOMPARE(Kontakte::Feld("a,b,c", 3), QStringLiteral("c"));
        QCOMPARE(Kontakte::Feld("a,b,c", 4), QString());
        QCOMPARE(Kontakte::Datensatz(neun("ACME", "", "Berg")), QStringLiteral("ACME,,Berg,,,,,,"));
    }

    // The expected messages show the order of the checks. A missing name comes first: a phone
    // number alone does not count as a name, but a company of blanks does. First name alone is
    // reported even when a postcode is given. Only then comes the address, where a postcode or a
    // street without a town fails and any town passes. A null message means the fields pass.
    void check_data() {
        // clang-format off
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<QString>("meldung");
        const QString keinName = "Es wurde kein Name / Firmenname eingegeben";
        const QString nurVorname = "Es wurde nur der Vorname eingegeben.";
        const QString nurPlz = "Es wurde nur die PLZ eingegeben, der Ort fehlt jedoch.";
        const QString nurStrasse = "Es wurde nur eine Straße eingegeben, der Ort fehlt jedoch.";
        const QString keinOrt = "Es wurde kein Ort eingegeben.";
        QTest::newRow("all empty") << neun("", "", "") << keinName;
        QTest::newRow("only phone") << QStringList{"", "", "", "", "", "", "0301234", "", ""} << keinName;
        QTest::newRow("first name alone") << neun("", "Anna", "") << nurVorname;
        QTest::newRow("first name alone beats address") << neun("", "Anna", "", "12345") << nurVorname;
        QTest::newRow("surname alone") << neun("", "", "Berg") << QString();
        QTest::newRow("company of blanks") << neun("   ", "", "") << QString();
        QTest::newRow("first and surname") << neun("", "Anna", "Berg") << QString();
        QTest::newRow("company and first name") << neun("ACME", "Anna", "") << QString();
        QTest::newRow("postcode alone") << neun("", "", "Berg", "12345") << nurPlz;
        QTest::newRow("street alone") << neun("", "", "Berg", "", "", "Weg 1") << nurStrasse;
        QTest::newRow("postcode and street") << neun("", "", "Berg", "12345", "", "Weg 1") << keinOrt;
        QTest::newRow("town alone") << neun("", "", "Berg", "", "Ulm") << QString();
        QTest::newRow("postcode and town") << neun("", "", "Berg", "12345", "Ulm") << QString();
        QTest::newRow("town and street") << neun("", "", "Berg", "", "Ulm", "Weg 1") << QString();
        QTest::newRow("full address") << neun("", "", "Berg", "12345", "Ulm", "Weg 1") << QString();
        // clang-format on
    }
    void check() {
        QFETCH(QStringList, felder);
        QFETCH(QString, meldung);
        QCOMPARE(Kontakte::Pruefung(felder), meldung);
    }

    // KommaFeld gives the index of the first field holding a comma, or -1 when none does. With
    // commas in fields 3 and 6 it answers 3. A comma inside a field would split it on the next
    // read, since Felder splits records at commas.
    void commaFieldIsTheFirstWithAComma() {
        QStringList felder = neun("ACME", "Anna", "Berg");
        QCOMPARE(Kontakte::KommaFeld(felder), -1);
        felder[3] = "12,345";
        felder[6] = "030,1";
        QCOMPARE(Kontakte::KommaFeld(felder), 3);
    }

    // The stored list is the placeholder, Anna Berg in Ulm, Anna Bergmann and BIG ACME. The
    // expected answers show that company, first name and surname are compared whole, with case and
    // blanks. So "Ber" and "ACME" are no duplicates, nor are "anna berg" and "Anna ", and "Ulm"
    // given as a first name does not match the stored town.
    void duplicate_data() {
        // clang-format off
        QTest::addColumn<QString>("firma");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<bool>("doppelt");
        QTest::newRow("same three fields") << "" << "Anna" << "Berg" << true;
        QTest::newRow("prefix of a stored surname") << "" << "Anna" << "Ber" << false;
        QTest::newRow("inside a longer company") << "ACME" << "" << "" << false;
        QTest::newRow("stored company alone") << "BIG ACME" << "" << "" << true;
        QTest::newRow("other case") << "" << "anna" << "berg" << false;
        QTest::newRow("blank differs") << "" << "Anna " << "Berg" << false;
        QTest::newRow("spans later fields") << "" << "Ulm" << "" << false;
        // clang-format on
    }
    void duplicate() {
        QFETCH(QString, firma);
        QFETCH(QString, vorname);
        QFETCH(QString, nachname);
        QFETCH(bool, doppelt);
        const QStringList kontakt{"", satz("", "Anna", "Berg", "Ulm"), satz("", "Anna", "Bergmann"),
                                  satz("BIG ACME", "", "")};
        QCOMPARE(Kontakte::Doppelt(kontakt, firma, vorname, nachname), doppelt);
    }
    // A stored surname that only begins with the one asked for does not count; only the exact Anna
    // Bergmann does.
    void annaBergBesideAnnaBergmannIsNoDuplicate() {
        const QStringList kontakt{"", satz("", "Anna", "Bergmann")};
        QVERIFY(!Kontakte::Doppelt(kontakt, "", "Anna", "Berg"));
        QVERIFY(Kontakte::Doppelt(kontakt, "", "Anna", "Bergmann"));
        QVERIFY(!Kontakte::Doppelt({""}, "", "", "")); // the placeholder is no contact
    }

    // Judging by the hits, Suchtreffer looks in company, first name and surname joined by single
    // blanks, without regard to case: "ACME Anna Berg", and " Anna Zorn" with a leading blank for
    // the missing company. So " Anna Z" hits only Zorn, "Berg " finds nothing after the surname,
    // and the town is never searched. The answer keeps the placeholder first and the hits in list
    // order.
    void search_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("treffer");
        const QString acme = satz("ACME", "Anna", "Berg");
        const QString anna = satz("", "Anna", "Zorn");
        const QString kuehn = satz("Bäckerei Kühn", "", "", "Münster");
        QTest::newRow("first name and initial") << "Anna B" << QStringList{"", acme};
        QTest::newRow("hits in array order") << "Anna" << QStringList{"", acme, anna};
        QTest::newRow("leading blank finds missing company") << " Anna Z" << QStringList{"", anna};
        QTest::newRow("trailing blank after the surname") << "Berg " << QStringList{""};
        QTest::newRow("letter case ignored") << "kühn" << QStringList{"", kuehn};
        QTest::newRow("town is not searched") << "Münster" << QStringList{""};
        QTest::newRow("no hit") << "xyz" << QStringList{""};
        // clang-format on
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(QStringList, treffer);
        const QStringList kontakt{"", satz("ACME", "Anna", "Berg"), satz("", "Anna", "Zorn"),
                                  satz("Bäckerei Kühn", "", "", "Münster")};
        QCOMPARE(Kontakte::Suchtreffer(kontakt, text), treffer);
    }

    // Sortieren leaves entry 0 in place and orders the rest without regard to case. "ACME" ends up
    // before "acme" although it stood after it, so equal names are then ordered by case. The comma
    // that opens a record without a company sorts before every letter.
    void sortKeepsPlaceholderFirst() {
        QStringList kontakt{"",           "zeta,,,,,,,,", ",Anna,Berg,,,,,,", "acme,,,,,,,,", "ACME,,,,,,,,",
                            "Bau,,,,,,,,"};
        Kontakte::Sortieren(kontakt);
        QCOMPARE(kontakt, (QStringList{"", ",Anna,Berg,,,,,,", "ACME,,,,,,,,", "acme,,,,,,,,", "Bau,,,,,,,,",
                                       "zeta,,,,,,,,"}));
    }

    // Datensaetze drops only entries that are exactly empty; a line of one blank is kept as a
    // record.
    void recordsSkipEmptyLinesOnly() {
        QCOMPARE(Kontakte::Datensaetze({"a,,,,,,,,", "", "b,,,,,,,,", " ", ""}),
                 (QStringList{"a,,,,,,,,", "b,,,,,,,,", " "}));
    }

    // Kartenanfrage builds the query from the town, then a blank and the company, or the street
    // when there is no company. A town of blanks still counts, so "  " plus " " plus "Weg 1" gives
    // three blanks before "Weg 1". With an empty town the answer is a null string.
    void mapRequest_data() {
        // clang-format off
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("firma");
        QTest::addColumn<QString>("query");
        QTest::newRow("town only") << "Ulm" << "" << "" << "Ulm";
        QTest::newRow("town and street") << "Muenchen" << "Hauptstrasse 5" << "" << "Muenchen Hauptstrasse 5";
        QTest::newRow("town and company") << "Ulm" << "" << "ACME" << "Ulm ACME";
        QTest::newRow("company wins over street") << "Ulm" << "Weg 1" << "ACME" << "Ulm ACME";
        QTest::newRow("town of blanks is a town") << "  " << "Weg 1" << "" << "   Weg 1";
        QTest::newRow("no town") << "" << "Weg 1" << "ACME" << QString();
        QTest::newRow("characters of a web address") << "Ulm" << "" << "A&B #1 100% C+D?x=y" << "Ulm A&B #1 100% C+D?x=y";
        // clang-format on
    }
    // The address must keep plain blanks, yet still parse into exactly one query item, where1,
    // whose decoded value is the query. So &, #, %, + and ? in a company name must come out
    // escaped, or they would split or end the query.
    void mapRequest() {
        QFETCH(QString, ort);
        QFETCH(QString, street);
        QFETCH(QString, firma);
        QFETCH(QString, query);
        const QString url = Kontakte::Kartenanfrage(ort, street, firma);
        if (query.isNull()) {
            QCOMPARE(url, QString());
            return;
        }
        const QString prefix =
            QStringLiteral("https://%1/maps/default.aspx?where1=").arg(Kontakte::KartenHost);
        QVERIFY2(url.startsWith(prefix), qPrintable(url));
        QVERIFY2(!url.contains("%20"), "blanks stay readable");
        const QUrl geladen(url);
        QVERIFY(geladen.isValid());
        const QUrlQuery q(geladen);
        QCOMPARE(q.queryItems(QUrl::FullyDecoded).size(), 1);
        QCOMPARE(q.queryItemValue("where1", QUrl::FullyDecoded), query);
    }
    // Plain letters, digits and blanks come out unescaped, so the whole expected address can be
    // written out literally.
    void mapRequestKeepsPlainAddressReadable() {
        QCOMPARE(Kontakte::Kartenanfrage("Muenchen", "Hauptstrasse 5", ""),
                 QStringLiteral("https://www.bing.com/maps/default.aspx?where1=Muenchen Hauptstrasse 5"));
    }

    // Umlaute_falten turns ä, ö and ü into ae, oe and ue, the capitals into Ae, Oe and Ue, and ß
    // into ss, leaving other characters alone.
    void folding_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gefaltet");
        QTest::newRow("town") << "Münster" << "Muenster";
        QTest::newRow("street") << "Große Straße 5" << "Grosse Strasse 5";
        QTest::newRow("company") << "Bäckerei Kühn" << "Baeckerei Kuehn";
        QTest::newRow("capitals") << "ÄÖÜ äöü" << "AeOeUe aeoeue";
        QTest::newRow("plain") << "Ulm" << "Ulm";
        // clang-format on
    }
    void folding() {
        QFETCH(QString, text);
        QFETCH(QString, gefaltet);
        QCOMPARE(Kontakte::Umlaute_falten(text), gefaltet);
    }
};

QTEST_GUILESS_MAIN(TestKontakte)
#include "tst_kontakte.moc"
