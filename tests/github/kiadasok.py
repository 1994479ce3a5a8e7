"""A stand-in for GitHub's releases API, as far as .ci/kiadas_csatolas.sh uses it, with the
repository's immutable releases on: releases listed (drafts too) and found by tag (drafts not),
made by POST, changed by PATCH, their assets uploaded, deleted and listed with their SHA-256
digests. A published release is immutable: its assets can be neither uploaded nor deleted (422).
Serves on 127.0.0.1 and prints its port; requests without the token given as the first argument
are refused. An upload whose name is the second argument, where given, fails with 500, as a
broken connection would. GET /naplo gives what was done, in order, for the checks.
usage: python3 tests/github/kiadasok.py TOKEN [NAME]"""
import hashlib
import http.server
import json
import sys
import urllib.parse

TOKEN = sys.argv[1]
HIBAS = sys.argv[2] if len(sys.argv) > 2 else None
kiadasok = {}
eszkozok = {}
naplo = []


class Kezelo(http.server.BaseHTTPRequestHandler):
    def valasz(self, statusz, adat=None):
        test = json.dumps(adat).encode() if adat is not None else b""
        self.send_response(statusz)
        self.send_header("Content-Length", str(len(test)))
        self.end_headers()
        self.wfile.write(test)

    def kiadas(self, azonosito):
        kiadas = dict(kiadasok[azonosito])
        kiadas["assets"] = [
            {"id": i, "name": e["name"], "size": len(e["adat"]),
             "digest": "sha256:" + hashlib.sha256(e["adat"]).hexdigest()}
            for i, e in eszkozok.items() if e["kiadas"] == azonosito]
        return kiadas

    def jogos(self):
        if self.headers.get("Authorization") != "Bearer " + TOKEN:
            self.valasz(401, {"message": "Bad credentials"})
            return False
        return True

    def test(self):
        return self.rfile.read(int(self.headers.get("Content-Length", 0)))

    def do_GET(self):
        cim = urllib.parse.urlparse(self.path)
        if cim.path == "/naplo":
            return self.valasz(200, naplo)
        if not self.jogos():
            return
        ut = cim.path.split("/")
        if ut[4:] == ["releases"]:
            oldal = int(urllib.parse.parse_qs(cim.query).get("page", ["1"])[0])
            lista = [self.kiadas(a) for a in sorted(kiadasok, reverse=True)]
            return self.valasz(200, lista[(oldal - 1) * 30:oldal * 30])
        if ut[4:6] == ["releases", "tags"]:
            for azonosito, kiadas in kiadasok.items():
                if kiadas["tag_name"] == ut[6] and not kiadas["draft"]:
                    return self.valasz(200, self.kiadas(azonosito))
            return self.valasz(404, {"message": "Not Found"})
        return self.valasz(200, self.kiadas(int(ut[5])))

    def do_POST(self):
        if not self.jogos():
            return
        adat = self.test()
        cim = urllib.parse.urlparse(self.path)
        if cim.path.startswith("/feltoltes/"):
            # As GitHub reads a query, a '+' is a blank.
            nev = urllib.parse.parse_qs(cim.query)["name"][0]
            azonosito = int(cim.path.split("/")[2])
            if not kiadasok[azonosito]["draft"]:
                return self.valasz(422, {"message": "Cannot upload assets to an immutable release."})
            if any(e["name"] == nev and e["kiadas"] == azonosito for e in eszkozok.values()):
                return self.valasz(422, {"message": "Validation Failed", "errors": [
                    {"resource": "ReleaseAsset", "code": "already_exists", "field": "name"}]})
            if nev == HIBAS:
                return self.valasz(500, {"message": "Server Error: the upload was cut"})
            eszkozok[max(eszkozok, default=0) + 1] = {"name": nev, "adat": adat, "kiadas": azonosito}
            naplo.append(["upload", nev])
            return self.valasz(201, {"name": nev})
        kerelem = json.loads(adat)
        azonosito = max(kiadasok, default=0) + 1
        port = self.server.server_address[1]
        kiadasok[azonosito] = {
            "id": azonosito, "tag_name": kerelem["tag_name"], "name": kerelem.get("name"),
            "body": kerelem.get("body"), "draft": bool(kerelem.get("draft")),
            "upload_url": f"http://127.0.0.1:{port}/feltoltes/{azonosito}/assets{{?name,label}}"}
        naplo.append(["create", kerelem["tag_name"], kiadasok[azonosito]["draft"]])
        return self.valasz(201, self.kiadas(azonosito))

    def do_PATCH(self):
        if not self.jogos():
            return
        azonosito = int(self.path.split("/")[-1])
        kerelem = json.loads(self.test())
        kiadas = kiadasok[azonosito]
        if not kiadas["draft"]:
            return self.valasz(422, {"message": "Cannot modify an immutable release."})
        kiadas.update({k: v for k, v in kerelem.items() if k in ("draft", "body", "name")})
        if not kiadas["draft"]:
            naplo.append(["publish", kiadas["tag_name"], kerelem.get("make_latest"),
                          sorted(e["name"] for e in self.kiadas(azonosito)["assets"])])
        return self.valasz(200, self.kiadas(azonosito))

    def do_DELETE(self):
        if not self.jogos():
            return
        eszkoz = int(self.path.split("/")[-1])
        if not kiadasok[eszkozok[eszkoz]["kiadas"]]["draft"]:
            return self.valasz(422, {"message": "Cannot delete assets of an immutable release."})
        naplo.append(["delete", eszkozok[eszkoz]["name"]])
        del eszkozok[eszkoz]
        return self.valasz(204)

    def log_message(self, *args):
        pass


kiszolgalo = http.server.HTTPServer(("127.0.0.1", 0), Kezelo)
print(kiszolgalo.server_address[1], flush=True)
kiszolgalo.serve_forever()
