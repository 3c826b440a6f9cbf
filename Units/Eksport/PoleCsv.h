#pragma once
// One cell of a CSV file that a spreadsheet opens as the text it holds: quoted when it carries the
// separator, a quote or a line break, and a text a spreadsheet would take for a formula (starting
// with "=", "+", "-", "@", TAB or CR) gets an apostrophe in front, so it shows and never runs.
// A plain number (such as -12,50) stays a number.
#include <QChar>
#include <QString>

QString PoleCsv(const QString& ATekst, QChar ASeparator);

// The text with the apostrophe in front when a spreadsheet would take it for a formula (the same
// rule). Workbook text cells need no guard: a spreadsheet never evaluates them.
QString TekstBezFormuly(const QString& ATekst);
