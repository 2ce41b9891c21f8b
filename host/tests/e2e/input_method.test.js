// Typing in the real program as on a Chinese desktop, with real key presses
// under Xvfb: through fcitx5 (pinyin), and in a zh_CN locale with no input
// method at all, where GTK would pick an XIM context with no server behind it.
import assert from 'node:assert/strict'
import { execFile, spawn } from 'node:child_process'
import { once } from 'node:events'
import { mkdir, readFile, writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { describe, test } from 'node:test'

import { drivenProgram, hydrated, requestFromPage } from './support/driven_program.js'
import { changedEnv, grabScreenPath, waitFor } from './support/programs.js'
import { startSessionBus } from './support/session_bus.js'

const execute = promisify(execFile)
const origin = 'markhaven://localhost'
const chinese = { LANG: 'zh_CN.UTF-8', LC_ALL: undefined, LC_CTYPE: undefined, LANGUAGE: undefined }

// GTK's list of input-method modules with only its XIM one, as on a desktop
// where no input method was ever installed.
async function ximOnlyModules(folder) {
  const { stdout } = await execute('pkg-config', ['--variable=libdir', 'gtk+-3.0'])
  const system = await readFile(join(stdout.trim(), 'gtk-3.0/3.0.0/immodules.cache'), 'utf8')
  const xim = system.split('\n\n').find((entry) => /im-xim\.so"/.test(entry))
  assert.ok(xim, 'GTK has its XIM module')
  const file = join(folder, 'immodules.cache')
  await writeFile(file, `${xim.trim()}\n`)
  return file
}

const withoutXimServer = (inputMethod) => async (display, home) => ({
  env: { ...chinese, ...inputMethod, GTK_IM_MODULE_FILE: await ximOnlyModules(home.root) }
})

// fcitx5 on a session bus of the test's own, set up for GTK programs as
// Debian's im-config sets it up. Pinyin comes first, so every input context
// starts in it rather than waiting for the teacher's Ctrl+Space.
async function withFcitx5(display, home) {
  const bus = await startSessionBus(home.env(display))
  const configFolder = join(home.root, 'config', 'fcitx5')
  await mkdir(configFolder, { recursive: true })
  await writeFile(
    join(configFolder, 'profile'),
    [
      '[Groups/0]',
      'Name=Default',
      'Default Layout=us',
      'DefaultIM=pinyin',
      '[Groups/0/Items/0]',
      'Name=pinyin',
      'Layout=',
      '[Groups/0/Items/1]',
      'Name=keyboard-us',
      'Layout=',
      '[GroupOrder]',
      '0=Default',
      ''
    ].join('\n')
  )
  const env = { ...chinese, DBUS_SESSION_BUS_ADDRESS: bus.address, GTK_IM_MODULE: 'fcitx', XMODIFIERS: '@im=fcitx' }
  const fullEnv = changedEnv(home.env(display, bus), env)
  const daemon = spawn('fcitx5', ['--disable=cloudpinyin,notificationitem'], { env: fullEnv, stdio: 'ignore' })
  await waitFor(
    () =>
      execute('fcitx5-remote', [], { env: fullEnv }).then(
        () => true,
        () => false
      ),
    { what: 'fcitx5 to start' }
  )
  return {
    env,
    async stop() {
      if (daemon.exitCode === null) {
        daemon.kill()
        await once(daemon, 'exit')
      }
      await bus.stop()
    }
  }
}

// Real key presses and clicks on the program's window, and what it shows.
function desk(program) {
  const env = { ...process.env, DISPLAY: program.display.name }
  const xdotool = async (...args) => (await execute('xdotool', args, { env })).stdout.trim()
  let window = null
  const place = async () => {
    window ??= await waitFor(() => xdotool('search', '--onlyvisible', '--name', '^Markhaven$').catch(() => null), {
      what: 'the window'
    })
    const geometry = Object.fromEntries((await xdotool('getwindowgeometry', '--shell', window)).split('\n').map((line) => line.split('=')))
    return { x: Number(geometry.X), y: Number(geometry.Y) }
  }
  // Where an element of the page is on the screen (no window manager, so no
  // frame), scrolled into view first. The page may still be scrolling
  // smoothly to the entry box, which moves it every frame, so the place
  // counts once it held through two frames.
  const onScreen = async (selector) => {
    const placeOf = () =>
      program.session.executeAsync(
        `const [selector, done] = arguments
         const element = document.querySelector(selector)
         const place = () => {
           element.scrollIntoView({ block: 'center', behavior: 'instant' })
           const r = element.getBoundingClientRect()
           return [r.x, r.y, r.width, r.height]
         }
         const before = place()
         requestAnimationFrame(() => requestAnimationFrame(() => {
           const after = place()
           done(after.every((value, index) => value === before[index]) && after)
         }))`,
        [selector]
      )
    const rect = await waitFor(placeOf, { what: `${selector} to hold still` })
    const { x, y } = await place()
    return { x: Math.round(x + rect[0]), y: Math.round(y + rect[1]), width: Math.round(rect[2]), height: Math.round(rect[3]) }
  }
  // The pixels the window last drew in `area`, as the X server holds them.
  const grab = async (area) => {
    const { stdout } = await execute(grabScreenPath(), [area.x, area.y, area.width, area.height].map(String), {
      env,
      encoding: 'buffer'
    })
    return stdout.subarray(stdout.length - area.width * area.height * 3)
  }
  return {
    async focusWindow() {
      await place()
      await xdotool('windowfocus', '--sync', window)
    },
    keys: (...names) => xdotool('key', '--delay', '60', ...names),
    type: (text) => xdotool('type', '--delay', '60', text),
    async click(selector, times = 1) {
      const area = await onScreen(selector)
      await xdotool('mousemove', String(area.x + area.width / 2), String(area.y + area.height / 2))
      await xdotool('click', '--repeat', String(times), '--delay', '80', '1')
    },
    onScreen,
    grab,
    // What the window shows in `area` once it passes `check` and holds through
    // two more of the page's frames: under load the window may still show an
    // earlier frame of the page, which the next ones replace.
    settled(area, check, { what, timeout }) {
      return waitFor(
        async () => {
          const now = await grab(area)
          if (!check(now)) return null
          await program.session.executeAsync('requestAnimationFrame(() => requestAnimationFrame(arguments[0]))')
          const again = await grab(area)
          return differingPixels(now, again) === 0 && again
        },
        { what, timeout }
      )
    }
  }
}

function differingPixels(before, after) {
  let count = 0
  for (let at = 0; at < before.length; at += 3) {
    if (before[at] !== after[at] || before[at + 1] !== after[at + 1] || before[at + 2] !== after[at + 2]) count++
  }
  return count
}

async function openScorePage(session) {
  await session.navigate(`${origin}/start.html`)
  await hydrated(session)
  await waitFor(() => session.execute('return document.activeElement === document.querySelector(".vp-doc .el-row input")'), {
    what: 'the entry box to have the focus'
  })
}

const pageState = (session) =>
  session.execute(`return {
    entry: document.querySelector('.vp-doc .el-row input').value,
    rows: [...document.querySelectorAll('.ranking-table .el-table-v2__row')].map((row) => row.textContent),
    editor: document.querySelector('.score-editor')?.value ?? null,
    refused: document.querySelector('.score-editor')?.getAttribute('aria-invalid') === 'true',
    cards: [...document.querySelectorAll('.el-notification__title')].map((title) => title.textContent)
  }`)

// Waits until the page's state passes `check`; a timeout tells the last state seen.
async function stateWhere(session, check, what) {
  let last = null
  try {
    return await waitFor(
      async () => {
        last = await pageState(session)
        return check(last) && last
      },
      { what, timeout: 15000 }
    )
  } catch (failure) {
    throw new Error(`${failure.message}; the page showed ${JSON.stringify(last)}`)
  }
}

// [what, input-method variables]
const withoutServer = [
  ['no input method named', { GTK_IM_MODULE: undefined, XMODIFIERS: undefined }],
  ['XIM asked for with no server', { GTK_IM_MODULE: 'xim', XMODIFIERS: '@im=none' }]
]
for (const [what, inputMethod] of withoutServer)
  describe(`a zh_CN locale, ${what}`, () => {
    const program = drivenProgram({ surroundings: withoutXimServer(inputMethod) })

    test('the window goes on repainting while the entry box has the focus', async () => {
      const { session } = program
      const screen = desk(program)
      await openScorePage(session)
      await screen.focusWindow()
      // The blinking caret would tell a picture that holds from one that changes.
      await session.execute(`document.querySelector('.vp-doc .el-row input').style.caretColor = 'transparent'`)
      const box = await screen.onScreen('.vp-doc .el-row .el-input__wrapper')
      const empty = await screen.grab(box)
      await screen.type('12 345678')
      await stateWhere(session, (state) => state.entry === '12 345678', 'the typed line in the box')
      // The page has the text; the window must show it too, without a resize.
      const typed = await screen.settled(box, (now) => differingPixels(empty, now) > 150, {
        what: 'the window to draw the typed line',
        timeout: 5000
      })
      await screen.keys('BackSpace', 'BackSpace', 'BackSpace', 'BackSpace')
      await stateWhere(session, (state) => state.entry === '12 34', 'the shortened line in the box')
      await waitFor(async () => differingPixels(typed, await screen.grab(box)) > 40, {
        what: 'the window to draw the shortened line',
        timeout: 5000
      })
    })
  })

const scoreCell = '.ranking-table .el-table-v2__row .el-table-v2__row-cell:last-child'

describe('fcitx5 with pinyin', () => {
  const program = drivenProgram({ surroundings: withFcitx5 })

  // One test, in this order: each step starts where the one before left the page.
  test('the score editor keeps its score on Return, composing or not; typing after a click on a row goes to the entry box', async () => {
    const { session } = program
    const screen = desk(program)
    await openScorePage(session)
    await screen.focusWindow()
    await screen.type('1 80')
    await screen.keys('Return')
    await stateWhere(session, (state) => state.rows.join() === '180', 'the first line recorded')

    // Pinyin, nothing being composed: digits pass straight through.
    await screen.click(scoreCell, 2)
    await stateWhere(session, (state) => state.editor === '80', 'the editor')
    await screen.type('95')
    await stateWhere(session, (state) => state.editor === '95', 'the new score in the editor')
    await screen.keys('Return')
    let state = await stateWhere(session, (state) => state.editor === null && state.cards.includes('修改成功'), 'the editor to keep its score, and say so')
    assert.deepEqual(state.rows, ['195'])

    // Composing: Return ends the composition with its letters, which are no
    // score, so the editor stays open with its error; the mended score is kept.
    await screen.click(scoreCell, 2)
    await stateWhere(session, (state) => state.editor === '95', 'the editor')
    await screen.type('ab')
    await screen.keys('Return')
    state = await stateWhere(session, (state) => state.refused, 'the composed letters refused')
    assert.equal(state.editor, 'ab')
    await screen.keys('ctrl+a')
    await screen.type('96')
    await screen.keys('Return')
    state = await stateWhere(session, (state) => state.editor === null, 'the editor to keep the mended score')
    assert.deepEqual(state.rows, ['196'])

    // A click selects the row; what is typed next still goes to the entry box.
    await screen.click(scoreCell)
    await waitFor(() => session.execute('return document.activeElement?.classList.contains("ranking-table")'), {
      what: 'the table to have the focus'
    })
    await screen.type('3 70')
    await screen.keys('BackSpace')
    await screen.type('5')
    await stateWhere(session, (state) => state.entry === '3 75', 'the line in the entry box')
    await screen.keys('Return')
    state = await stateWhere(session, (state) => state.rows.length === 2, 'the line recorded')
    assert.deepEqual(state.rows, ['196', '375'])

    // A status typed in pinyin: the space picks the composed word, Return records it.
    await screen.type('4 quekao')
    await screen.keys('space')
    await stateWhere(session, (state) => state.entry === '4 缺考', 'the composed status in the entry box')
    await screen.keys('Return')
    state = await stateWhere(session, (state) => state.rows.length === 3, 'the status recorded')
    assert.deepEqual(state.rows, ['196', '375', '4缺考'])
  })

  test('a name typed in pinyin with no class list loaded is named in its card, with the way out', async () => {
    const { session } = program
    const screen = desk(program)
    // The last test's draft would be offered back.
    await session.navigate(`${origin}/start.html`)
    assert.deepEqual(await requestFromPage(session, 'Draft', 'discard', {}), { reply: 'null' })
    await openScorePage(session)
    await screen.focusWindow()
    await screen.type('zhangsan')
    await screen.keys('space')
    await screen.type(' 85')
    const typed = await stateWhere(session, (state) => /^\p{Script=Han}+ 85$/u.test(state.entry), 'the name and the score in the box')
    await screen.keys('Return')
    await waitFor(() => session.execute('return document.querySelector(".el-notification__content p")?.textContent ?? ""'), {
      what: 'the card'
    })
    const name = typed.entry.split(' ')[0]
    assert.equal(
      await session.execute('return document.querySelector(".el-notification__content p").textContent'),
      `「${name}」不是学号：还没有读取名单，无法按姓名录入，请改用学号（或先点「名单」读取名单）`
    )
  })

  test('the 成绩册 page finds a student by a name typed in pinyin, Return ending the word alone', async () => {
    const { session } = program
    const screen = desk(program)
    await session.navigate(`${origin}/start.html`)
    const list = {
      students: [
        ['1', '张三'],
        ['2', '李四']
      ],
      source: '名单.xlsx',
      sheet: ''
    }
    assert.deepEqual(await requestFromPage(session, 'ClassList', 'keep', { list }), { reply: 'null' })
    await session.navigate(`${origin}/term.html`)
    await hydrated(session)
    const shownRows = () => session.execute("return [...document.querySelectorAll('.term-table tbody th')].map((cell) => cell.textContent)")
    await waitFor(async () => (await shownRows()).length === 2, { what: 'the term table' })
    await screen.focusWindow()
    await screen.click('.term-find-box input')
    await screen.type('zhangsan')
    // Return ends the composition with its letters, which find no one and choose no one.
    await screen.keys('Return')
    await waitFor(async () => (await session.execute("return document.querySelector('.term-find-box input').value")) === 'zhangsan', {
      what: 'the letters in the box'
    })
    assert.equal(await session.execute("return document.querySelector('.term-history') === null"), true)
    await screen.keys('ctrl+a', 'BackSpace')
    await screen.type('zhangsan')
    await screen.keys('space')
    await waitFor(async () => JSON.stringify(await shownRows()) === '["1"]', { what: '张三 found' })
    assert.equal(await session.execute("return document.querySelector('.term-find-box input').value"), '张三')
    await screen.keys('Return')
    await waitFor(() => session.execute("return document.querySelector('.term-history h3')?.textContent ?? null"), { what: "张三's history" })
  })
})
