#pragma once
// INI file read whole into memory: sections and keys match without regard to case, their
// order is kept, the text is UTF-8 and the file is written whole by UpdateFile.
#include <QString>
#include <QStringList>
#include <vector>

class TIniFile {
public:
    TIniFile() = default;
    explicit TIniFile(const QString& fileName);

    // Reads the file; a missing file gives an empty INI. Text that is not UTF-8 is read in the
    // Polish ANSI code page. False when it exists but cannot be read; the content is then empty.
    bool Load(const QString& fileName);
    void LoadFromText(const QString& text);
    QString ToText() const;
    // Writes the whole content to FileName(); false when the file cannot be written.
    bool UpdateFile() const;

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& section) const;  // key names in file order

    QString ReadString(const QString& section, const QString& key, const QString& def = {}) const;
    int ReadInteger(const QString& section, const QString& key, int def = 0) const;
    bool ReadBool(const QString& section, const QString& key, bool def = false) const;
    // Numbers are stored with "." as the decimal separator, whatever the locale.
    double ReadFloat(const QString& section, const QString& key, double def = 0.0) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void WriteFloat(const QString& section, const QString& key, double value);

    void DeleteKey(const QString& section, const QString& key);
    void EraseSection(const QString& section);

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    const Section* FindSection(const QString& name) const;
    Section* FindSection(const QString& name);
    Section& SectionFor(const QString& name);

    QString FFileName;
    std::vector<Section> FSections;
};
