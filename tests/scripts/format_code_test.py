"""The C++ formatter: --check names exactly the tracked sources that differ and the fix; a pass
formats them and leaves the rest alone."""
import pathlib
import shutil
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]

FORMATTED = "int Twice(int x) { return 2 * x; }\n"
MESSY = "int   Half( int x ){\nreturn x/2;}\n"


def run(repo, *args):
    return subprocess.run([str(repo / "scripts" / "format-code"), *args], cwd=repo, capture_output=True, text=True)


class FormatCode(unittest.TestCase):
    def setUp(self):
        self.repo = pathlib.Path(tempfile.mkdtemp(prefix="format-code-"))
        self.addCleanup(shutil.rmtree, self.repo)
        (self.repo / "scripts").mkdir()
        shutil.copy(ROOT / "scripts" / "format-code", self.repo / "scripts")
        shutil.copy(ROOT / ".clang-format", self.repo)
        (self.repo / "src").mkdir()
        (self.repo / "src" / "Twice.cpp").write_text(FORMATTED)
        (self.repo / "src" / "Half.h").write_text(MESSY)
        (self.repo / "src" / "notes.txt").write_text(MESSY)
        subprocess.run(["git", "init", "-q"], cwd=self.repo, check=True)
        subprocess.run(["git", "add", "."], cwd=self.repo, check=True)
        # Untracked sources (build output, scratch files) are not the tree's to check.
        (self.repo / "src" / "Scratch.cpp").write_text(MESSY)

    def test_check_names_each_differing_tracked_source_and_the_fix(self):
        result = run(self.repo, "--check")
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout.splitlines(), ["not formatted: src/Half.h", "fix with: scripts/format-code"])
        self.assertEqual((self.repo / "src" / "Half.h").read_text(), MESSY, "--check never writes")

    def test_a_pass_formats_the_tracked_sources_only(self):
        self.assertEqual(run(self.repo).returncode, 0)
        self.assertEqual((self.repo / "src" / "Half.h").read_text(), "int Half(int x) { return x / 2; }\n")
        self.assertEqual((self.repo / "src" / "Twice.cpp").read_text(), FORMATTED)
        self.assertEqual((self.repo / "src" / "notes.txt").read_text(), MESSY)
        self.assertEqual((self.repo / "src" / "Scratch.cpp").read_text(), MESSY)
        after = run(self.repo, "--check")
        self.assertEqual((after.returncode, after.stdout), (0, ""))

    def test_named_files_are_checked_alone(self):
        self.assertEqual(run(self.repo, "--check", "src/Twice.cpp").returncode, 0)
        result = run(self.repo, "--check", "src/Scratch.cpp")
        self.assertEqual(result.returncode, 1)
        self.assertIn("not formatted: src/Scratch.cpp", result.stdout)


if __name__ == "__main__":
    unittest.main()
