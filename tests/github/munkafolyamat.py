"""Reads the hosted workflows as GitHub reads them and fails where the path from a tag to a
published release is not the one that RELEASING.md describes: which job holds which permission,
which jobs the gate guards, what each publishing job waits for, how runs are grouped, how
actions are pinned. Prints each job's permissions.
usage: python3 tests/github/munkafolyamat.py .github/workflows/ci.yml .github/workflows/kiadas.yml"""
import re
import sys

import yaml

FAJL, KIADAS = sys.argv[1:3]
szoveg = open(FAJL, encoding="utf-8").read() + open(KIADAS, encoding="utf-8").read()
# YAML 1.1 reads the key 'on' as true.
munkafolyamat = yaml.safe_load(open(FAJL, encoding="utf-8"))
kiadas = yaml.safe_load(open(KIADAS, encoding="utf-8"))
esemenyek = munkafolyamat.get("on", munkafolyamat.get(True))
hibak = []


def elvar(feltetel, uzenet):
    if not feltetel:
        hibak.append(uzenet)


# The release's jobs run only from ci.yml's call, once every check has passed; the call's
# permissions are the most that they may hold.
hivas = munkafolyamat["jobs"]["release"]
elvar(hivas.get("uses") == "./" + KIADAS and set(hivas["needs"]) == {"linux", "windows", "macos"},
      f"ci.yml's job release does not call {KIADAS} once every check has passed")
elvar("startsWith(github.ref, 'refs/tags/v')" in hivas["if"]
      and "workflow_dispatch" in hivas["if"], "the release runs on more than a tag or a dry run")
elvar(kiadas.get("on", kiadas.get(True)) == {"workflow_call": None},
      f"{KIADAS} runs on more than ci.yml's call")
munkak = {**{k: v for k, v in munkafolyamat["jobs"].items() if k != "release"},
          **kiadas["jobs"]}

# Only these jobs may write, and only what they name; the release's jobs each say what they hold.
OLVASO = {"contents": "read"}
IRO = {
    "pages-deploy": {"pages": "write", "id-token": "write"},
    "release": {"contents": "write", "id-token": "write", "attestations": "write"},
}
elvar(munkafolyamat.get("permissions") == OLVASO and kiadas.get("permissions") == OLVASO,
      "a workflow's permissions are not contents: read alone")
for nev, munka in munkak.items():
    jogok = munka.get("permissions", OLVASO if nev not in kiadas["jobs"] else None)
    elvar(jogok == IRO.get(nev, OLVASO), f"job {nev} holds {jogok}, not {IRO.get(nev, OLVASO)}")
    print(f"{nev}: " + ", ".join(f"{k}: {v}" for k, v in (jogok or {}).items()))

# No checkout keeps its token in the git config.
for nev, munka in munkak.items():
    for lepes in munka.get("steps", []):
        if lepes.get("uses", "").startswith("actions/checkout@"):
            elvar((lepes.get("with") or {}).get("persist-credentials") is False,
                  f"a checkout of job {nev} keeps its credentials")

# The builds and the publishing jobs pass the gate before anything else that they do but setting
# up their checkout.
KAPU = "bash .ci/kiadasi_kapu.sh"
for nev in ("release-build", "pages-build", "pages-deploy", "release"):
    lepesek = munkak[nev]["steps"]
    futasok = [i for i, l in enumerate(lepesek) if "run" in l or "uses" in l]
    kapu = [i for i, l in enumerate(lepesek) if l.get("run", "").strip() == KAPU]
    elvar(kapu, f"job {nev} has no step of its own that is the gate, {KAPU}")
    if kapu:
        elotte = [lepesek[i] for i in futasok if i < kapu[0]]
        for lepes in elotte:
            elvar(lepes.get("uses", "").startswith("actions/checkout@")
                  or re.match(r"^(apt-get |git config )", lepes.get("run", "").strip()),
                  f"job {nev} runs {lepes.get('name') or lepes.get('uses')} before the gate")

# Each publishes only after both builds; the release after the page's deploy too.
elvar(set(munkak["pages-deploy"]["needs"]) == {"release-build", "pages-build"},
      "the deploy does not wait for both builds")
elvar(set(munkak["release"]["needs"]) == {"release-build", "pages-build", "pages-deploy"},
      "the release does not wait for both builds and the deploy")
elvar(munkak["release"].get("environment") == "release", "the release job is not in 'release'")
# The release is signed, or fails, before its provenance is attested and anything is uploaded;
# the key is the environment's secret.
lepesek = munkak["release"]["steps"]
alairas = [i for i, l in enumerate(lepesek) if l.get("run", "").strip() == "bash .ci/alairas.sh build/kiadas"]
kesobb = [i for i, l in enumerate(lepesek) if "kiadas_csatolas.sh" in l.get("run", "")
          or l.get("uses", "").startswith("actions/attest@")]
elvar(alairas and kesobb and alairas[0] < min(kesobb)
      and lepesek[alairas[0]].get("env", {}).get("KULCS") == "${{ secrets.LAPERTEK_SIGNING_KEY }}",
      "the release job does not sign with the secret LAPERTEK_SIGNING_KEY before attesting and uploading")
elvar(munkak["pages-deploy"]["environment"]["name"] == "github-pages",
      "the deploy is not in 'github-pages'")
elvar("startsWith(github.ref, 'refs/tags/v')" in munkak["pages-deploy"]["if"],
      "the deploy runs on more than a tag")

# A dry run by hand; a tag's run is never cancelled, a branch's superseded one is.
elvar("workflow_dispatch" in esemenyek, "no workflow_dispatch, the dry run")
egyutt = munkafolyamat.get("concurrency", {})
elvar("github.ref" in egyutt.get("group", ""), "runs are not grouped by their ref")
elvar("!startsWith(github.ref, 'refs/tags/')" in str(egyutt.get("cancel-in-progress")),
      "a tag's run may be cancelled, or a branch's never is")

# Every action pinned to a commit, its version beside it; these at the versions on Node 24.
for sor in re.findall(r"^\s*(?:- )?uses: (.*)$", szoveg, re.M):
    if sor == "./" + KIADAS:
        continue
    elvar(re.match(r"^[\w.-]+/[\w./-]+@[0-9a-f]{40} # v\d+\.\d+\.\d+$", sor),
          f"not pinned to a commit with its version: {sor}")
for pin in ("actions/checkout@3d3c42e5aac5ba805825da76410c181273ba90b1 # v7.0.1",
            "actions/upload-pages-artifact@fc324d3547104276b827a68afc52ff2a11cc49c9 # v5.0.0",
            "actions/deploy-pages@cd2ce8fcbc39b97be8ca5fce6e763baed58fa128 # v5.0.0",
            "actions/attest@1e69f48acb82d1966a394da916b4c1698aa569d6 # v4.2.2"):
    elvar(pin in szoveg, f"no {pin}")

if hibak:
    print(f"{FAJL}, {KIADAS}:", *hibak, sep="\n  ", file=sys.stderr)
    sys.exit(1)
print(f"{FAJL}, {KIADAS}: the gate before every build and publisher, each write permission where it "
      "belongs, both builds before publishing, every action pinned")
