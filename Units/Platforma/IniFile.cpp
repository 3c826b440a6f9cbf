/*
 * Keeps an INI file in memory as ordered sections of ordered key=value entries, with section and
 * key names compared without regard to case. Load or LoadFromText fills the sections; the Read
 * calls look values up with defaults; the Write, DeleteKey and EraseSection calls change only
 * memory until UpdateFile writes the whole text back through ZapisBezpieczny. Comments and blank
 * lines are not kept, so a save writes only sections and entries.
 */
#include "Platforma/IniFile.h"

#include "Platforma/ZapisBezpieczny.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>

namespace {
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}

TIniFile::TIniFile(const QString& fileName) { Load(fileName); }

// FFileName is set before anything can fail, so UpdateFile still targets this file. A missing file
// loads as empty and counts as success.
bool TIniFile::Load(const QString& fileName) {
    FFileName = fileName;
    FSections.clear();
    QFile f(fileName);
    if (!f.exists()) return true;
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray raw = f.readAll();
    QStringDecoder dec(QStringConverter::Utf8);
    QString text = dec.decode(raw);
    if (dec.hasError()) {
        // Files written by older Windows versions are in the Polish ANSI code page; reading them
        // as empty would lose the user's settings at the next save.
        QStringDecoder ansi("windows-1250");
        // Without that codec, Latin-1 at least keeps every byte readable.
        text = ansi.isValid() ? ansi.decode(raw) : QString::fromLatin1(raw);
    }
    LoadFromText(text);
    return true;
}

void TIniFile::LoadFromText(const QString& text) {
    FSections.clear();
    Section* current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // Drops a byte-order mark at the start of a line.
        if (line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) continue;
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            // A repeated header reopens the first section of that name, so their entries merge.
            current = &SectionFor(t.mid(1, t.size() - 2).trimmed());
            continue;
        }
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        // Lines without '=', with an empty key, or before the first section are skipped.
        if (eq <= 0 || current == nullptr) continue;
        const QString key = t.left(eq).trimmed();
        // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c".
        const QString value = t.mid(eq + 1).trimmed();
        bool found = false;
        for (auto& e : current->entries) {
            if (sameName(e.key, key)) {
                e.value = value;
                found = true;
                break;
            }
        }
        // A repeated key keeps its first position and takes the later value.
        if (!found) current->entries.push_back({key, value});
    }
}

// Writes CRLF line ends and a blank line after each section; empty sections are written too.
QString TIniFile::ToText() const {
    QString out;
    for (const auto& s : FSections) {
        out += QLatin1Char('[') + s.name + QLatin1String("]\r\n");
        for (const auto& e : s.entries) out += e.key + QLatin1Char('=') + e.value + QLatin1String("\r\n");
        out += QLatin1String("\r\n");
    }
    return out;
}

bool TIniFile::UpdateFile() const {
    if (FFileName.isEmpty()) return false;
    // Zapisz returns an error text, and an empty one means success.
    return ZapisBezpieczny::Zapisz(FFileName, ToText().toUtf8()).isEmpty();
}

const TIniFile::Section* TIniFile::FindSection(const QString& name) const {
    for (const auto& s : FSections)
        if (sameName(s.name, name)) return &s;
    return nullptr;
}

TIniFile::Section* TIniFile::FindSection(const QString& name) {
    for (auto& s : FSections)
        if (sameName(s.name, name)) return &s;
    return nullptr;
}

TIniFile::Section& TIniFile::SectionFor(const QString& name) {
    if (Section* s = FindSection(name)) return *s;
    FSections.push_back({name, {}});
    return FSections.back();
}

bool TIniFile::SectionExists(const QString& section) const { return FindSection(section) != nullptr; }

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    if (const Section* s = FindSection(section))
        for (const auto& e : s->entries)
            if (sameName(e.key, key)) return true;
    return false;
}

QStringList TIniFile::ReadSections() const {
    QStringList r;
    for (const auto& s : FSections) r << s.name;
    return r;
}

QStringList TIniFile::ReadSection(const QString& section) const {
    QStringList r;
    if (const Section* s = FindSection(section))
        for (const auto& e : s->entries) r << e.key;
    return r;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    if (const Section* s = FindSection(section))
        for (const auto& e : s->entries)
            if (sameName(e.key, key)) return e.value;
    return def;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    bool ok = false;
    // A missing key reads as empty, which fails toInt and gives def, and so does text such as
    // "12abc".
    const int v = ReadString(section, key).trimmed().toInt(&ok);
    return ok ? v : def;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    // Any non-zero integer is true; text like "true" is not an integer and gives the default.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double def) const {
    bool ok = false;
    const double v = ReadString(section, key).trimmed().toDouble(&ok);
    return ok ? v : def;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Section& s = SectionFor(section);
    for (auto& e : s.entries)
        if (sameName(e.key, key)) {
            e.value = value;
            return;
        }
    s.entries.push_back({key, value});
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteFloat(const QString& section, const QString& key, double value) {
    // Fifteen significant digits, shortest form: 0.1 is written as "0.1".
    WriteString(section, key, QString::number(value, 'g', 15));
}

void TIniFile::DeleteKey(const QString& section, const QString& key) {
    if (Section* s = FindSection(section))
        std::erase_if(s->entries, [&](const Entry& e) { return sameName(e.key, key); });
}

void TIniFile::EraseSection(const QString& section) {
    // Removes every section of that name, with all its entries.
    std::erase_if(FSections, [&](const Section& s) { return sameName(s.name, section); });
}
