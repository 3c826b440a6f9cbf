/*
 * Wraps the platform folder functions and adds a strict date parser and a byte-wise scrambler
 * whose constants are process-wide and can be replaced.
 */
#include "Helpers/TSystemHelpers.h"

#include "Platforma/Foldery.h"
#include "Platforma/Wyjatek.h"

#include <QRegularExpression>

namespace {
uint16_t gM = TSystemHelpers::DomyslneM;
uint16_t gA = TSystemHelpers::DomyslneA;

// Only the low byte of each character is used: it is XORed with the key's high byte, and the key
// then advances as (cipher byte + key) × M + A modulo 65536. Both directions feed the cipher byte
// into the key, so DecryptStr undoes EncryptStr under the same key and constants; 0x41 under key
// 0x1234 gives 0x53.
QString szyfruj(const QString& S, uint16_t Key, bool encrypt) {
    QString out;
    out.reserve(S.size());
    uint16_t key = Key;
    for (const QChar ch : S) {
        const uint16_t in = ch.unicode() & 0xFF;
        const uint16_t o = in ^ (key >> 8);
        out.append(QChar(o));
        const uint16_t scrambled = encrypt ? o : in;
        key = static_cast<uint16_t>((static_cast<uint32_t>(scrambled + key) * gM + gA) & 0xFFFF);
    }
    return out;
}
}  // namespace

QString TSystemHelpers::GetUserFolder() { return Foldery::FolderDanychUzytkownika(); }

QString TSystemHelpers::GetMyDocumentsFolder() { return Foldery::FolderDokumentow(); }

bool TSystemHelpers::RemoveFolder(const QString& Path) { return Foldery::UsunFolder(Path); }

QDate TSystemHelpers::StrToDate(const QString& S) {
    static const QRegularExpression wzor(QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    const auto m = wzor.match(S);
    QDate d;
    if (m.hasMatch()) d = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // A match that names no real day, such as month 13 or February 30, raises here too.
    if (!d.isValid()) throw EConvertError(QStringLiteral("'%1' nie jest poprawną datą (RRRR-MM-DD)").arg(S));
    return d;
}

QString TSystemHelpers::EncryptStr(const QString& S, uint16_t Key) { return szyfruj(S, Key, true); }

QString TSystemHelpers::DecryptStr(const QString& S, uint16_t Key) { return szyfruj(S, Key, false); }

void TSystemHelpers::UstawStaleSzyfru(uint16_t M, uint16_t A) {
    gM = M;
    gA = A;
}

uint16_t TSystemHelpers::StalaM() { return gM; }
uint16_t TSystemHelpers::StalaA() { return gA; }
