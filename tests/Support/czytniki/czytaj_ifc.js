// An IFC file read by web-ifc (npm): schema, counts of chambers, pipes, ports and port
// connections, the first chamber's name; one JSON line on standard output.
const fs = require("fs");
const W = require("web-ifc");

(async () => {
  const api = new W.IfcAPI();
  await api.Init();
  const model = api.OpenModel(new Uint8Array(fs.readFileSync(process.argv[2])));
  const ile = (typ) => api.GetLineIDsWithType(model, typ).size();
  const komory = api.GetLineIDsWithType(model, W.IFCDISTRIBUTIONCHAMBERELEMENT);
  const pierwsza = komory.size() ? api.GetLine(model, komory.get(0)).Name.value : "";
  console.log(JSON.stringify({
    schemat: api.GetModelSchema(model),
    komory: komory.size(),
    rury: ile(W.IFCPIPESEGMENT),
    porty: ile(W.IFCDISTRIBUTIONPORT),
    polaczenia: ile(W.IFCRELCONNECTSPORTS),
    nazwa: pierwsza,
  }));
  api.CloseModel(model);
})().catch((e) => { console.error(e); process.exit(1); });
