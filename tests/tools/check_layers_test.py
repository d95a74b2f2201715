#!/usr/bin/python3
"""tools/check-layers.py on small trees: the faults it must find and the includes it must let be."""

import contextlib
import importlib.util
import io
import os
import tempfile
import unittest
import unittest.mock

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "tools", "check-layers.py")
script_module = importlib.util.spec_from_file_location("check_layers", SCRIPT)
check_layers = importlib.util.module_from_spec(script_module)
script_module.loader.exec_module(check_layers)


def run_on(files):
    """The script's exit code and output on a tree of the given files."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        output = io.StringIO()
        with contextlib.redirect_stdout(output), \
             unittest.mock.patch("sys.argv", ["check-layers.py", root]):
            code = check_layers.main()
        return code, output.getvalue()


class Layers(unittest.TestCase):
    def test_faults(self):
        cases = [
            ("deal/a.cpp", '#include "play/game.h"\n', "deal/ may not include play/"),
            ("engine/a.cpp", '#include "pbn/game_tags.h"\n', "engine/ may not include pbn/"),
            ("app/a.cpp", '#include "cli/options.h"\n', "app/ may not include cli/"),
            ("platform/a.h", '#include "deal/cards.h"\n', "platform/ may not include deal/"),
            ("play/a.cpp", '#include "tests/play/play_fixtures.h"\n', "includes a test file"),
            ("play/a.cpp", '#include "resources/tricklet.rc"\n', "outside the layered"),
            ("tools/a.cpp", '#include "deal/cards.h"\n', "outside the layered folders"),
            ("play/a.cpp", "#include <windows.h>\n", "outside a _win file"),
            ("pbn/a.h", "#include <CommCtrl.h>\n", "outside a _win file"),
            ("tests/play/a_test.cpp", "#include <windows.h>\n", "outside a _win file"),
            ("play/worker.h", "constexpr unsigned WM_DONE = 0x8000;\n", "WM_DONE"),
        ]
        for path, text, fault in cases:
            with self.subTest(path=path, text=text):
                code, output = run_on({path: text})
                self.assertEqual(code, 1, output)
                self.assertIn(f"{path}:1: ", output)
                self.assertIn(fault, output)

    def test_allowed(self):
        code, output = run_on({
            "app/a.cpp": '#include "play/game.h"\n#include "deal/cards.h"\n'
                         '#include "platform/console.h"\n',
            "cli/a.cpp": '#include "engine/engine.h"\n#include "pbn/game_tags.h"\n',
            "deal/a.cpp": '#include "a.h"\n#include "resources/resource_ids.h"\n',
            "deal/a.h": "",
            "pbn/dialog_win.cpp": "#include <windows.h>\n#include <commctrl.h>\n"
                                  "// posts WM_APP\nint m = WM_APP;\n",
            "play/worker.h": "// The app maps an outcome to WM_ANALYSIS_DONE.\n"
                             "/* WM_APP + 1\n   WM_APP + 2 */\n",
            "play/b.cpp": "// #include \"app/a.h\"\n#include <vector>\n",
            "tests/app/a_test.cpp": "#include <windows.h>\n#include \"app/a.h\"\n",
            "tests/cli/b_test.cpp": '#include "../play/fixture.h"\n#include "app/a.h"\n',
            "tests/play/fixture.h": "",
            "build/native/x.cpp": '#include "app/a.h"\n',
        })
        self.assertEqual(code, 0, output)
        self.assertEqual(output, "")


if __name__ == "__main__":
    unittest.main()
