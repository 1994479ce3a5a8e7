"""A stand-in for GitHub's releases API, as far as .ci/kiadas_csatolas.sh uses it: a release by
tag, made by POST, its assets uploaded, deleted and listed. Serves on 127.0.0.1 and prints its
port; requests without the token given as the first argument are refused.
usage: python3 tests/github/kiadasok.py TOKEN"""
import http.server
import json
import sys
import urllib.parse

TOKEN = sys.argv[1]
kiadasok = {}
eszkozok = {}


class Kezelo(http.server.BaseHTTPRequestHandler):
    def valasz(self, statusz, adat=None):
        test = json.dumps(adat).encode() if adat is not None else b""
        self.send_response(statusz)
        self.send_header("Content-Length", str(len(test)))
        self.end_headers()
        self.wfile.write(test)

    def kiadas(self, azonosito):
        kiadas = dict(kiadasok[azonosito])
        kiadas["assets"] = [{"id": i, "name": e["name"], "size": len(e["adat"])}
                            for i, e in eszkozok.items() if e["kiadas"] == azonosito]
        return kiadas

    def jogos(self):
        if self.headers.get("Authorization") != "Bearer " + TOKEN:
            self.valasz(401, {"message": "Bad credentials"})
            return False
        return True

    def do_GET(self):
        if not self.jogos():
            return
        ut = self.path.split("/")
        if ut[4:6] == ["releases", "tags"]:
            for azonosito, kiadas in kiadasok.items():
                if kiadas["tag_name"] == ut[6]:
                    return self.valasz(200, self.kiadas(azonosito))
            return self.valasz(404, {"message": "Not Found"})
        return self.valasz(200, self.kiadas(int(ut[5])))

    def do_POST(self):
        if not self.jogos():
            return
        adat = self.rfile.read(int(self.headers["Content-Length"]))
        cim = urllib.parse.urlparse(self.path)
        if cim.path.startswith("/feltoltes/"):
            nev = urllib.parse.parse_qs(cim.query)["name"][0]
            azonosito = int(cim.path.split("/")[2])
            if any(e["name"] == nev and e["kiadas"] == azonosito for e in eszkozok.values()):
                return self.valasz(422, {"message": "already_exists"})
            eszkozok[len(eszkozok) + 1] = {"name": nev, "adat": adat, "kiadas": azonosito}
            return self.valasz(201, {"name": nev})
        azonosito = len(kiadasok) + 1
        port = self.server.server_address[1]
        kiadasok[azonosito] = {
            "id": azonosito, "tag_name": json.loads(adat)["tag_name"],
            "upload_url": f"http://127.0.0.1:{port}/feltoltes/{azonosito}/assets{{?name,label}}"}
        return self.valasz(201, self.kiadas(azonosito))

    def do_DELETE(self):
        if not self.jogos():
            return
        del eszkozok[int(self.path.split("/")[-1])]
        return self.valasz(204)

    def log_message(self, *args):
        pass


kiszolgalo = http.server.HTTPServer(("127.0.0.1", 0), Kezelo)
print(kiszolgalo.server_address[1], flush=True)
kiszolgalo.serve_forever()
