// The program's accessibility tree as a screen reader reads it over AT-SPI
// (accessible_tree.py), through the session bus the program was started with:
// one object a node, in the tree's order, each with its depth.
import { execFile } from 'node:child_process'
import { fileURLToPath } from 'node:url'
import { promisify } from 'node:util'

const run = promisify(execFile)
const treeReader = fileURLToPath(new URL('./accessible_tree.py', import.meta.url))
// The system's Python, which has the system's AT-SPI bindings (python3-pyatspi).
const python = '/usr/bin/python3'

export async function accessibleTree(bus) {
  const { stdout } = await run(python, [treeReader, 'markhaven'], { env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: bus.address } })
  return stdout
    .split('\n')
    .filter(Boolean)
    .map((line) => JSON.parse(line))
}
