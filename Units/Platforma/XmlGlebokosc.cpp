#include "Platforma/XmlGlebokosc.h"

#include <QXmlStreamReader>

namespace XmlGlebokosc {

bool ZaGleboki(const QByteArray& ADokument, int AMaks) {
    QXmlStreamReader r(ADokument);
    int glebokosc = 0;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++glebokosc > AMaks) return true;
            break;
        case QXmlStreamReader::EndElement: --glebokosc; break;
        default: break;
        }
    }
    return false;
}

}  // namespace XmlGlebokosc
