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
            sections = out.read_text().split("Skill: ")[1:]
            self.assertEqual([s.split()[0] for s in sections], ["expert", "casual"], "both skills, the expert first")
            for section in sections:
                rows = [l for l in section.splitlines() if l.startswith("| ") and l[2].isdigit()]
                self.assertEqual([r.split("|")[1].strip() for r in rows], ["1", "2"])
                self.assertTrue(all(r.split("|")[2].strip() == "2" for r in rows), "two seeds each: " + str(rows))
                self.assertTrue(all(r.split("|")[3].strip() == "100%" for r in rows), rows)
                # Level 2 is played with what the bot earned in level 1 (the Run pays its combo rank).
                self.assertEqual(rows[0].split("|")[8].strip(), "0")
                self.assertNotEqual(rows[1].split("|")[8].strip(), "0", rows)


def row(level, win, health_lost=100.0, fair=None):
    return {"level": level, "win": win, "fair": win if fair is None else fair, "health_lost": health_lost}


class Targets(unittest.TestCase):
    """The balance targets, judged on made-up tables: each case misses exactly what it names."""

    def misses(self, expert=(), casual=(), bosses=()):
        return autoplay.missed_targets({"expert": list(expert), "casual": list(casual)}, set(bosses))

    def test_a_table_that_meets_every_target_misses_none(self):
        casual = [row(1, 100), row(2, 100), row(3, 95), row(4, 70, 400), row(5, 85), row(6, 90),
                  row(26, 70), row(27, 65), row(28, 55, 900)]
        expert = [row(n, 100, fair=95) for n in (1, 2, 3, 4, 5, 6, 26, 27, 28)]
        self.assertEqual(self.misses(expert, casual, bosses=(4, 28)), [])

    def test_each_missed_target_is_named_with_its_level(self):
        cases = [
            ("the expert paid for more continues", dict(expert=[row(7, 100, fair=90)]), ["expert, level 7"]),
            ("a first level lost too often", dict(casual=[row(2, 90)]), ["casual, level 2"]),
            ("the last level too easy", dict(casual=[row(27, 70), row(28, 85)]), ["casual, level 28: won 85%"]),
            ("the last level too hard", dict(casual=[row(27, 45), row(28, 35)]), ["casual, level 28: won 35%"]),
            ("a level far easier than the one before",
             dict(casual=[row(9, 60), row(10, 80)]), ["casual, level 10: won 80%, 20 points"]),
            ("a boss easier than a neighbour", dict(casual=[row(11, 60), row(12, 70), row(13, 65)], bosses=[12]),
             ["casual, boss level 12: easier than level 11", "casual, boss level 12: easier than level 13"]),
            ("a boss as often won as a neighbour but with less health lost",
             dict(casual=[row(15, 100, 300), row(16, 100, 200)], bosses=[16]),
             ["casual, boss level 16: easier than level 15"]),
        ]
        for why, table, named in cases:
            with self.subTest(why):
                missed = self.misses(**table)
                self.assertEqual(len(missed), len(named), missed)
                for line, start in zip(missed, named):
                    self.assertTrue(line.startswith(start), (line, start))

    def test_the_level_after_a_boss_may_be_much_easier(self):
        casual = [row(7, 70), row(8, 50, 500), row(9, 90), row(10, 80)]
        self.assertEqual(self.misses(casual=casual, bosses=[8]), [])
        self.assertEqual(len(self.misses(casual=casual, bosses=[])), 1, "without the boss the rise is a miss")

    def test_boss_levels_are_those_with_a_boss_in_their_scene(self):
        bosses = autoplay.boss_levels(ROOT / "content", autoplay.level_scenes(ROOT / "content"))
        self.assertIn(28, bosses)
        self.assertNotIn(1, bosses)


def has_matplotlib():
    try:
        import matplotlib  # noqa: F401
        return True
    except ImportError:
        return False


class Plot(unittest.TestCase):
    @unittest.skipUnless(has_matplotlib(), "matplotlib is not installed for this interpreter")
    def test_the_picture_is_a_png_with_both_skills(self):
        rows = {"expert": [row(1, 100), row(2, 100, 150)], "casual": [row(1, 100, 120), row(2, 60, 300)]}
        with tempfile.TemporaryDirectory() as tmp:
            path = pathlib.Path(tmp) / "balance.png"
            self.assertTrue(autoplay.plot(rows, {2}, str(path)))
            self.assertEqual(path.read_bytes()[:8], b"\x89PNG\r\n\x1a\n")


if __name__ == "__main__":
    unittest.main()
