"""The content formatter: one canonical form, reached in one pass, that keeps every value."""
import importlib.machinery
import importlib.util
import json
import pathlib
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
loader = importlib.machinery.SourceFileLoader("format_content", str(ROOT / "scripts" / "format-content"))
spec = importlib.util.spec_from_loader("format_content", loader)
fmt = importlib.util.module_from_spec(spec)
loader.exec_module(fmt)

SCENE = """{"children": [{"components": [{"fields": {"center": [0, 0.90, 0], "mass": 1.0,
"radius": 1e-3}, "type": "CapsuleCollider"}], "name": "Body", "position": [1, 2, 3]}],
"name": "Root", "layer": "Enemy", "zeta": "last", "alpha": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35],
"text": "Caf\\u00e9 \\"x\\""}"""


class FormatContent(unittest.TestCase):
    def test_a_second_pass_changes_nothing(self):
        once = fmt.canonical(SCENE)
        self.assertEqual(fmt.canonical(once), once)

    def test_values_and_number_kinds_survive(self):
        out = fmt.canonical(SCENE)
        self.assertEqual(json.loads(out), json.loads(SCENE))
        self.assertIn('"mass": 1.0', out, "a float written 1.0 must not become the whole number 1")
        self.assertIn("0.90", out)
        self.assertIn("1e-3", out)

    def test_vectors_stay_on_one_line_and_trees_open_up(self):
        lines = fmt.canonical(SCENE).splitlines()
        self.assertIn('      "position": [1, 2, 3],', lines)
        self.assertTrue(any(line.strip() == '"components": [' for line in lines), "component lists always open up")
        self.assertTrue(all(len(line) <= fmt.WIDTH for line in lines), "no line is wider than the limit")
        self.assertTrue(any(line.strip() == '"alpha": [' for line in lines), "a list too long for a line opens up")

    def test_structural_keys_lead_and_the_rest_are_sorted(self):
        top = [line.strip().split(":")[0] for line in fmt.canonical(SCENE).splitlines() if line.startswith('  "')]
        self.assertEqual(top, ['"name"', '"layer"', '"children"', '"alpha"', '"text"', '"zeta"'])

    def test_every_shipped_content_file_is_canonical(self):
        stale = [str(p.relative_to(ROOT)) for p in fmt.content_files(ROOT)
                 if p.read_text(encoding="utf-8") != fmt.canonical(p.read_text(encoding="utf-8"))]
        self.assertEqual(stale, [], "run scripts/format-content to fix")


if __name__ == "__main__":
    unittest.main()
