"""The layering check against a small fixture tree with one upward include."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = REPO / "scripts" / "check-layers"
FIXTURE = REPO / "tests" / "fixtures" / "layers"


def check(root):
    return subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True,
                          text=True)


class CheckLayersTest(unittest.TestCase):
    def test_an_upward_include_fails_naming_file_and_line(self):
        result = check(FIXTURE)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(),
                         ["low/Low.h:4: low (layer 0) includes high/High.h of high (layer 1)"])

    def test_downward_peer_and_unlisted_includes_pass(self):
        with tempfile.TemporaryDirectory() as folder:
            tree = pathlib.Path(folder) / "tree"
            shutil.copytree(FIXTURE, tree)
            low = tree / "low" / "Low.h"
            low.write_text(low.read_text().replace('#include "high/High.h"\n', ""))
            result = check(tree)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_tree_without_the_order_is_an_error(self):
        with tempfile.TemporaryDirectory() as folder:
            result = check(folder)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("cannot read", result.stderr)

    def test_the_shipped_source_follows_the_order(self):
        result = check(REPO)
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
