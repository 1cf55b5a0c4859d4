"""Every module of the generators loads: a name imported from a module that no longer has it fails here."""

import importlib
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"


class ModulesTest(unittest.TestCase):
    def test_every_module_imports(self):
        modules = []
        for folder in ("art", "sound", "tables"):
            for file in sorted((TOOLS / folder).rglob("*.py")):
                parts = file.relative_to(TOOLS / folder).with_suffix("").parts
                modules.append(".".join(parts[:-1] if parts[-1] == "__init__" else parts))
        self.assertGreater(len(modules), 40)
        for name in modules:
            with self.subTest(name):
                importlib.import_module(name)


if __name__ == "__main__":
    unittest.main()
