#include "Platforma/XmlGlebokosc.h"

#include <QXmlStreamReader>

namespace XmlGlebokosc {

bool ZaGleboki(const QByteArray& ADokument, int AMaks) {
    QXmlStreamReader r(ADokument);
    // As the DOM reads it: a prefix no namespace declares must not end the scan early.
    r.setNamespaceProcessing(false);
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
