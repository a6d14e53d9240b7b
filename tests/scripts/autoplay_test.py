"""scripts/autoplay: the summary parser, the save a player has on reaching a level, and the
balance table (a small run over a copy of the content whose build list has two levels)."""
import importlib.machinery
import importlib.util
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
loader = importlib.machinery.SourceFileLoader("autoplay", str(ROOT / "scripts" / "autoplay"))
spec = importlib.util.spec_from_loader("autoplay", loader)
autoplay = importlib.util.module_from_spec(spec)
loader.exec_module(autoplay)
RUMBLE = sys.argv.pop(1) if len(sys.argv) > 1 else str(ROOT / "build" / "app" / "rumble")

LINE = ('autoplay: scene="Level 3" level=3 result=won time=142.6 continues=1 health_lost=87.5 '
        'best_combo=23 rank="Super \\"S\\"" gems=40 errors=0 frames=8556')


class Summary(unittest.TestCase):
    def test_the_last_line_is_read_with_its_types(self):
        s = autoplay.parse_summary("rumble: running 'Level 3' headless\n" + LINE + "\n")
        self.assertEqual(s["scene"], "Level 3")
        self.assertEqual(s["rank"], 'Super "S"')
        self.assertEqual((s["level"], s["continues"], s["frames"]), (3, 1, 8556))
        self.assertAlmostEqual(s["health_lost"], 87.5)

    def test_output_that_does_not_end_in_a_summary_has_none(self):
        self.assertIsNone(autoplay.parse_summary(LINE + "\nrumble: something went wrong\n"))
        self.assertIsNone(autoplay.parse_summary(""))

    def test_a_lost_or_slow_or_noisy_run_is_a_problem(self):
        good = {"scene": "Level 3", "seed": 1, "exit": 0, "errors": [], "command": "",
                "summary": autoplay.parse_summary(LINE)}
        self.assertEqual(autoplay.problems_of(good), [])
        for key, value, words in (("result", "lost", "did not win"), ("errors", 2, "error"),
                                  ("time", 400.0, "over 360")):
            bad = dict(good, summary=dict(good["summary"], **{key: value}))
            problems = autoplay.problems_of(bad)
            self.assertEqual(len(problems), 1, problems)
            self.assertIn(words, problems[0])


class Profile(unittest.TestCase):
    def saves(self, level, per_level=40):
        return dict(autoplay.profile_for(level, per_level * (level - 1)))

    def test_a_first_level_starts_from_nothing(self):
        s = self.saves(1)
        self.assertEqual((s["PI_Gem_Have"], s["Upgrade Level"]), (0, 1))
        self.assertTrue(all(s[f"Level_+{u}"] == 0 for u in autoplay.WHEEL_UPGRADES))

    def test_later_levels_own_more_and_keep_a_continue_in_hand(self):
        last = None
        for level in range(2, 29):
            s = self.saves(level)
            turns = s["Upgrade Level"] - 1
            self.assertEqual(sum(s[f"Level_+{u}"] for u in autoplay.WHEEL_UPGRADES), turns)
            spent = autoplay.WHEEL_BASE_PRICE * turns * (turns + 1) // 2
            self.assertEqual(spent + s["PI_Gem_Have"], 40 * (level - 1), "every gem earned is spent or kept")
            if turns:
                self.assertGreaterEqual(s["PI_Gem_Have"], autoplay.CONTINUE_PRICE)
            if last is not None:
                self.assertGreaterEqual(turns, last)
            last = turns
        rich = self.saves(28, 150)
        self.assertTrue(all(rich[f"Level_+{u}"] >= 1 for u in autoplay.WHEEL_UPGRADES),
                        "a player who earns well owns every wheel upgrade by the last level: " + str(rich))


class Balance(unittest.TestCase):
    def test_the_table_has_a_row_per_level(self):
        with tempfile.TemporaryDirectory() as tmp:
            content = pathlib.Path(tmp) / "content"
            shutil.copytree(ROOT / "content", content)
            build = json.loads((content / "build.json").read_text())
            build["scenes"] = ["Title", "Level 1", "Level 2", "Run"]
            (content / "build.json").write_text(json.dumps(build))
            for n in (1, 2):
                shutil.copy(content / "scenes" / "Run.json", content / "scenes" / f"Level {n}.json")
            out = pathlib.Path(tmp) / "table.md"
            proc = subprocess.run([sys.executable, str(ROOT / "scripts" / "autoplay"), "balance", "--rumble", RUMBLE,
                                   "--content", str(content), "--seeds", "2", "--jobs", "2", "--out", str(out)],
                                  capture_output=True, text=True)
            self.assertEqual(proc.returncode, 0, proc.stderr)
            rows = [l for l in out.read_text().splitlines() if l.startswith("| ") and l[2].isdigit()]
            self.assertEqual([r.split("|")[1].strip() for r in rows], ["1", "2"])
            self.assertTrue(all(r.split("|")[2].strip() == "2" for r in rows), "two seeds each: " + str(rows))
            self.assertTrue(all(r.split("|")[3].strip() == "100%" for r in rows), rows)
            # Level 2 is played with what the bot earned in level 1 (the Run pays its combo rank).
            self.assertEqual(rows[0].split("|")[8].strip(), "0")
            self.assertNotEqual(rows[1].split("|")[8].strip(), "0", rows)


if __name__ == "__main__":
    unittest.main()
